#include "dos/host_text.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace dos {
namespace {

// Unicode code points of code page 437 bytes 0x80-0xFF.
constexpr std::array<char16_t, 128> upper_half = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

// Small letter -> capital, for the accented letters whose capital is in the code page.
constexpr std::array<std::pair<unsigned char, unsigned char>, 8> capitals = {{{0x87, 0x80},
                                                                              {0x81, 0x9A},
                                                                              {0x82, 0x90},
                                                                              {0x84, 0x8E},
                                                                              {0x86, 0x8F},
                                                                              {0x91, 0x92},
                                                                              {0x94, 0x99},
                                                                              {0xA4, 0xA5}}};

// Decodes one UTF-8 sequence at s[i]; nullopt for a malformed one.
std::optional<char32_t> decode(std::string_view s, std::size_t& i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = b(i);
    int len = lead < 0x80           ? 1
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
    i += len;
    return cp;
}

void encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | cp >> 6);
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | cp >> 12);
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Code page 437 text of a host name; false in `complete` when a character had to become "_".
std::string convert(std::string_view utf8, bool& complete) {
    std::string out;
    out.reserve(utf8.size());
    complete = true;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t at = i;
        const auto cp = decode(utf8, i);
        if (!cp) i = at + 1;
        if (cp && *cp >= 0x20 && *cp < 0x7F) {
            out += static_cast<char>(*cp);
            continue;
        }
        const auto in_page = cp && *cp >= 0xA0
                                 ? std::find(upper_half.begin(), upper_half.end(), *cp)
                                 : upper_half.end();
        if (in_page != upper_half.end()) {
            out += static_cast<char>(0x80 + (in_page - upper_half.begin()));
        } else {
            out += '_';
            complete = false;
        }
    }
    return out;
}

} // namespace

std::optional<std::string> cp437_from_host(std::string_view utf8) {
    bool complete = true;
    std::string out = convert(utf8, complete);
    if (!complete) return std::nullopt;
    return out;
}

std::string cp437_lossy(std::string_view utf8) {
    bool complete = true;
    return convert(utf8, complete);
}

std::string host_from_cp437(std::string_view cp437) {
    std::string out;
    for (const char c : cp437) {
        const auto u = static_cast<unsigned char>(c);
        encode(u < 0x80 ? u : upper_half[u - 0x80], out);
    }
    return out;
}

char upper_437(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z') return static_cast<char>(u - 'a' + 'A');
    for (const auto& [small, capital] : capitals)
        if (u == small) return static_cast<char>(capital);
    return c;
}

std::string upper_437(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = upper_437(c);
    return out;
}

} // namespace dos
