// The seventeen option lines of the unzip menu, in the order the menu counts them (row by row,
// left then right), with the option-table entry each one works and what choosing it does.
// The lines are of the zip menu's kinds: a dialog, a plain switch, or the program run at once.
#pragma once

#include "zip/menu/zip_menu_lines.h"

#include <array>

namespace unzip {

constexpr int OPTION_LINES = 17;
extern const std::array<zip::OptionLine, OPTION_LINES> DZIP_LINES;

} // namespace unzip
