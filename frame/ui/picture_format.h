// Numeric pictures of display-only fields and of SHOW_TEXT, right-aligned, in either notation:
//   "@n9" (9 wide, leading blanks), "@n02" (2 wide, leading zeros: a day or a minute),
//   "@n3.1" (one decimal, the value counted in tenths), "@n7," (thousands grouped);
//   or the form itself: "###,##9" (# a digit or a leading blank, 9 a digit always shown, the
//   comma only between digits), "99" (two digits, a leading zero), "##9.9".
//
// A value too wide for its picture is shortened so that it still fits, the one rule for every
// number on the screens: the decimals go first, then the leading zeros, then the number is
// shown in one to three digits of thousands, millions, ... ("70k", "1.2M", "3.1G"; one decimal
// while a single digit stands before it and it fits), cut rather than rounded so that a size
// never shows larger than it is, a negative value with its sign ("-12k"). A field too narrow
// even for that shows a row of '#'.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ui {

std::string format_picture(std::string_view picture, std::int64_t value);

// value right-aligned in width cells, shortened as above when it does not fit.
std::string fit_number(std::int64_t value, int width);

} // namespace ui
