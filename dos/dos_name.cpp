/*
 * Decides whether a host name can stand as an 8.3 name and builds the alias of one that cannot.
 * plain_name brings the name to upper-case code page 437 and leaves the verdict to is_valid_83.
 * alias_basis uses a lossy conversion instead and filters through the same character table, and
 * alias_text joins its result with a number the caller picks.
 */
#include "dos/dos_name.h"

#include "dos/host_text.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace dos {
namespace {

constexpr std::string_view punctuation = "!#$%&'()-@^_`{}~";

constexpr std::array<bool, 256> allowed_table = [] {
    std::array<bool, 256> t{};
    for (int u = 0; u < 256; ++u)
        t[u] = (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u >= 0x80 ||
               punctuation.find(static_cast<char>(u)) != std::string_view::npos;
    return t;
}();

bool allowed(char c) {
    // Plain char may be signed, and a byte past 0x7F would then index below the table.
    return allowed_table[static_cast<unsigned char>(c)];
}

// Keeps allowed characters, drops blanks and dots, and puts "_" for any other.
std::string alias_chars(std::string_view s, std::size_t limit) {
    std::string out;
    for (const char c : s) {
        // The limit counts characters kept, not read, so skipped blanks and dots use up none of
        // it.
        if (out.size() == limit) break;
        if (c == ' ' || c == '.') continue;
        out += allowed(c) ? c : '_';
    }
    return out;
}

} // namespace

bool is_valid_83(std::string_view name) {
    const auto dot = name.find('.');
    const auto base = name.substr(0, dot);
    const auto ext = dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1);
    if (base.empty() || base.size() > 8 || ext.size() > 3) return false;
    // "FOO." is refused here; in "A.B.C" the second dot falls into the extension, where the
    // character table refuses it.
    if (dot != std::string_view::npos && ext.empty()) return false;
    return std::all_of(base.begin(), base.end(), allowed) &&
           std::all_of(ext.begin(), ext.end(), allowed);
}

std::optional<std::string> plain_name(std::string_view host_name) {
    // Most host names are ASCII, which code page 437 holds as it stands: no conversion, and
    // no copy of a name too long to be one.
    if (std::all_of(host_name.begin(), host_name.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        // Eight, a dot and three make 12.
        if (host_name.size() > 12) return std::nullopt;
        std::string upper = upper_437(host_name);
        if (!is_valid_83(upper)) return std::nullopt;
        return upper;
    }
    const auto shown = cp437_from_host(host_name);
    if (!shown) return std::nullopt;
    std::string upper = upper_437(*shown);
    if (!is_valid_83(upper)) return std::nullopt;
    return upper;
}

bool shows_as_itself(std::string_view host_name) {
    return std::all_of(host_name.begin(), host_name.end(),
                       [](char c) { return c != '~' && !(c >= 'a' && c <= 'z') && !(c & 0x80); }) &&
           is_valid_83(host_name);
}

AliasBasis alias_basis(std::string_view host_name) {
    const std::string upper = upper_437(cp437_lossy(host_name));
    std::string_view text = upper;
    // Without this, ".profile" would have an empty base and only an extension. A name of dots
    // alone gives npos, which min turns into the whole length.
    text.remove_prefix(std::min(text.find_first_not_of('.'), text.size()));
    const auto dot = text.rfind('.');
    AliasBasis basis;
    // "archive.tar.gz" gives the base "ARCHIVET" and the extension "GZ"; with no dot the whole
    // text goes into the base.
    basis.base = alias_chars(text.substr(0, dot), 8);
    if (dot != std::string_view::npos) basis.ext = alias_chars(text.substr(dot + 1), 3);
    if (basis.base.empty()) basis.base.assign(1, '_');
    return basis;
}

std::string alias_text(const AliasBasis& basis, int n) {
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    const std::size_t tail = 1 + static_cast<std::size_t>(end - digits);
    // The tail is "~" and the digits: for 12 it takes 3, so "ARCHIVET" is cut to "ARCHI" and the
    // alias is "ARCHI~12.GZ". The cap of 7 keeps one base character and stops the unsigned
    // subtraction from wrapping.
    std::string name(basis.base, 0, 8 - std::min<std::size_t>(tail, 7));
    name += '~';
    name.append(digits, tail - 1);
    if (!basis.ext.empty()) {
        name += '.';
        name += basis.ext;
    }
    return name;
}

} // namespace dos
