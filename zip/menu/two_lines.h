// The two 50-character lines of the file names and exclude windows, and the one text they
// stand for.
#pragma once

#include "common/fixed_text.h"

#include <string>

namespace zip {

using Line = qix::FixedText<50>;

// Characters 1-50 and 51-100 of a text.
inline void split_lines(std::string_view text, Line& first, Line& second) {
    first = text.substr(0, std::min<std::size_t>(text.size(), 50));
    second = text.size() > 50 ? text.substr(50, 50) : std::string_view{};
}

// A first line filled to its last character runs on into the second; otherwise one blank
// parts them. An empty line adds no blank, so " -x" never stands apart from its names.
inline std::string join_lines(const Line& first, const Line& second) {
    const bool apart = first.length() < Line::width && !first.blank() && !second.blank();
    return qix::cat(first, apart ? " " : "", second);
}

} // namespace zip
