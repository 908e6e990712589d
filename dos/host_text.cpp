#include "dos/host_text.h"

#include "pc/code_page.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace dos {
namespace {

// The accented small letters whose capital is in the code page, and those capitals.
constexpr std::string_view small_letters = "\x87\x81\x82\x84\x86\x91\x94\xA4";
constexpr std::string_view capitals = "\x80\x9A\x90\x8E\x8F\x92\x99\xA5";

// Decodes one UTF-8 sequence at s[i]; nullopt for a malformed one: a stray or missing
// continuation byte, a longer form than the character needs, a surrogate or a value past
// U+10FFFF (each could spell a character, "/" among them, that the bytes do not show).
std::optional<char32_t> decode(std::string_view s, std::size_t& i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = b(i);
    const int len = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xE  ? 3
                    : (lead >> 3) == 0x1E ? 4
                                          : 0;
    if (len == 0 || i + len > s.size()) return std::nullopt;
    char32_t cp = len == 1 ? lead : lead & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return std::nullopt;
        cp = cp << 6 | (b(i + k) & 0x3F);
    }
    constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < least[len] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return std::nullopt;
    i += len;
    return cp;
}

// Code page 437 text of a host name, `stand_in` for each character the code page lacks (and
// each malformed byte); false in `complete` when there was one.
std::string convert(std::string_view utf8, char stand_in, bool& complete) {
    std::string out;
    out.reserve(utf8.size());
    complete = true;
    for (std::size_t i = 0; i < utf8.size();) {
        if (const auto c = static_cast<unsigned char>(utf8[i]); c >= 0x20 && c < 0x7F) {
            out += utf8[i++]; // printable ASCII is the same in the code page
            continue;
        }
        const std::size_t at = i;
        const auto cp = decode(utf8, i);
        if (!cp) i = at + 1;
        const auto byte = cp ? pc::unicode_to_cp437(*cp) : std::nullopt;
        if (byte) {
            out += static_cast<char>(*byte);
        } else {
            out += stand_in;
            complete = false;
        }
    }
    return out;
}

} // namespace

std::optional<std::string> cp437_from_host(std::string_view utf8) {
    bool complete = true;
    std::string out = convert(utf8, '_', complete);
    if (!complete) return std::nullopt;
    return out;
}

std::string cp437_lossy(std::string_view utf8) {
    bool complete = true;
    return convert(utf8, '_', complete);
}

std::string cp437_shown(std::string_view utf8) {
    bool complete = true;
    return convert(utf8, SHOWN_LACKING, complete);
}

bool is_utf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i; // most names are ASCII all through
            continue;
        }
        if (!decode(s, i)) return false;
    }
    return true;
}

std::string host_from_cp437(std::string_view cp437) {
    std::string out;
    for (const char c : cp437) {
        const auto u = static_cast<unsigned char>(c);
        pc::append_utf8(out, u < 0x80 ? char32_t{u} : pc::cp437_to_unicode(u));
    }
    return out;
}

char upper_437(char c) {
    // Looked up in a table: names are upper-cased a character at a time, by the thousand.
    static constexpr std::array<char, 256> upper = [] {
        std::array<char, 256> t{};
        for (int u = 0; u < 256; ++u) {
            const auto at = small_letters.find(static_cast<char>(u));
            t[u] = u >= 'a' && u <= 'z'           ? static_cast<char>(u - 'a' + 'A')
                   : at == std::string_view::npos ? static_cast<char>(u)
                                                  : capitals[at];
        }
        return t;
    }();
    return upper[static_cast<unsigned char>(c)];
}

std::string upper_437(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = upper_437(c);
    return out;
}

} // namespace dos
