// The seventeen option lines of the unzip menu, in the order the menu counts them (row by row,
// left then right), with the option-table entry each one works and what choosing it does.
// The lines are of the zip menu's kinds: a dialog, a plain switch, or the program run at once.
#pragma once

#include "zip/zip_menu_lines.h"

#include <array>

namespace unzip {

constexpr int OPTION_LINES = 17;
extern const std::array<zip::OptionLine, OPTION_LINES> DZIP_LINES;

// Where the line of an entry and its mark cell stand in the menu window: entries 1 to 9 down
// the left column, 10 to 17 down the right.
struct LinePlace {
    int row, text_col, mark_col;
};
constexpr LinePlace line_place(int entry) {
    return entry <= 9 ? LinePlace{8 + entry, 8, 6} : LinePlace{entry - 1, 46, 44};
}

} // namespace unzip
