// DOS wildcard matching: pattern and name are laid out in the 8 + 3 fields of a directory
// entry and compared field by field.
#include "dos/file_system.h"
#include "dos/name_pattern.h"

#include "dos/host_text.h"

#include <algorithm>

namespace dos {
namespace {

using Fields = std::array<char, 11>;

// A name's fields; "." and ".." are all base.
Fields name_fields(std::string_view name) {
    // The name splits at its first dot and surplus characters are dropped: "readme.text" becomes
    // "README  TEX".
    Fields f;
    f.fill(' ');
    const auto dot = name == "." || name == ".." ? std::string_view::npos : name.find('.');
    const auto base = name.substr(0, dot);
    const auto ext = dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1);
    for (std::size_t i = 0; i < base.size() && i < 8; ++i) f[i] = upper_437(base[i]);
    for (std::size_t i = 0; i < ext.size() && i < 3; ++i) f[8 + i] = upper_437(ext[i]);
    return f;
}

// For an all-blank field the search gives npos, and npos + 1 wraps to 0, so the result is empty.
std::string_view trimmed(std::string_view field) {
    return field.substr(0, field.find_last_not_of(' ') + 1);
}

} // namespace

// Lays the pattern out once, so that matching is a plain comparison of eleven characters. "*.c"
// becomes eight "?" and "C  ", while "*" without a dot leaves the extension blank and so matches
// only names without one.
NamePattern::NamePattern(std::string_view pattern) {
    fields_.fill(' ');
    const auto fill = [&](std::string_view part, std::size_t from, std::size_t width) {
        for (std::size_t i = 0; i < part.size() && i < width; ++i) {
            if (part[i] == '*') {
                for (std::size_t k = i; k < width; ++k) fields_[from + k] = '?';
                return;
            }
            fields_[from + i] = upper_437(part[i]);
        }
    };
    const auto dot = pattern.find('.');
    fill(pattern.substr(0, dot), 0, 8);
    if (dot != std::string_view::npos) fill(pattern.substr(dot + 1), 8, 3);
    everything_ = std::all_of(fields_.begin(), fields_.end(), [](char c) { return c == '?'; });
    // exact_ is set only for a pattern without wildcards and with a base, and holds the upper-case
    // name already cut to 8 + 3.
    if (pattern.find_first_of("*?") != std::string_view::npos) return;
    const std::string_view f(fields_.data(), fields_.size());
    const std::string_view base = trimmed(f.substr(0, 8)), ext = trimmed(f.substr(8));
    if (base.empty()) return;
    exact_ = std::string(base);
    if (!ext.empty()) *exact_ += "." + std::string(ext);
}

bool NamePattern::matches(std::string_view name) const {
    if (everything_) return true;
    const Fields n = name_fields(name);
    // A "?" also accepts the blank padding, so "A?.TXT" matches "A.TXT".
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i] != '?' && fields_[i] != n[i]) return false;
    return true;
}

bool wildcard_match(std::string_view pattern, std::string_view name) {
    return NamePattern(pattern).matches(name);
}

} // namespace dos
