// DOS wildcard matching: pattern and name are laid out in the 8 + 3 fields of a directory
// entry and compared field by field.
#include "dos/file_system.h"

#include "dos/host_text.h"

#include <array>

namespace dos {
namespace {

using Fields = std::array<char, 11>;

// A pattern's fields: "*" fills the rest of its field with "?", and what follows it up to
// the dot (or the end) is ignored; characters beyond a field's width are ignored too.
Fields pattern_fields(std::string_view pattern) {
    Fields f;
    f.fill(' ');
    const auto fill = [&](std::string_view part, std::size_t from, std::size_t width) {
        for (std::size_t i = 0; i < part.size() && i < width; ++i) {
            if (part[i] == '*') {
                for (std::size_t k = i; k < width; ++k) f[from + k] = '?';
                return;
            }
            f[from + i] = upper_437(part[i]);
        }
    };
    const auto dot = pattern.find('.');
    fill(pattern.substr(0, dot), 0, 8);
    if (dot != std::string_view::npos) fill(pattern.substr(dot + 1), 8, 3);
    return f;
}

// A name's fields; "." and ".." are all base.
Fields name_fields(std::string_view name) {
    Fields f;
    f.fill(' ');
    const auto dot = name == "." || name == ".." ? std::string_view::npos : name.find('.');
    const auto base = name.substr(0, dot);
    const auto ext = dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1);
    for (std::size_t i = 0; i < base.size() && i < 8; ++i) f[i] = upper_437(base[i]);
    for (std::size_t i = 0; i < ext.size() && i < 3; ++i) f[8 + i] = upper_437(ext[i]);
    return f;
}

} // namespace

bool wildcard_match(std::string_view pattern, std::string_view name) {
    const Fields p = pattern_fields(pattern);
    const Fields n = name_fields(name);
    for (std::size_t i = 0; i < p.size(); ++i)
        if (p[i] != '?' && p[i] != n[i]) return false;
    return true;
}

} // namespace dos
