/*
 * Works out a window's top-left corner, row and column separately: each tries the requested spot
 * or the one beside the field, then the opposite side, then the middle, and is clamped to fit the
 * screen.
 */
#include "frame/ui/placement.h"

#include "pc/cell.h"

#include <algorithm>

namespace ui {

namespace {

int centred_top(int rows) {
    return (pc::ROWS - rows) / 2 + 1;
}

int centred_left(int cols) {
    return (pc::COLS - cols) / 2 + 1;
}

int place_top(int rows, int row, Area current) {
    const int d = row != 0 ? row - 1 : current.row;
    if (pc::ROWS - d >= rows) return d + 1;
    if (d - 1 < rows) return centred_top(rows);
    // Ends the window just above the field: 10 rows with the field on row 20 give top 10, rows 10
    // to 19.
    return d - rows;
}

int place_left(int cols, int row, int col, Area current) {
    const int e = std::clamp(col != 0 ? col : current.col, 1, pc::COLS);
    const int a = (row != 0 || col != 0) ? 0 : current.width;
    if (pc::COLS + 1 - e - a >= cols) return e + a;
    if (e < cols) return centred_left(cols);
    // The right edge lands on column e: 30 columns at column 70 start at 41.
    return e - cols + 1;
}

} // namespace

Placement place_window(int rows, int cols, int row, int col, Area current) {
    rows = std::clamp(rows, 1, pc::ROWS);
    cols = std::clamp(cols, 1, pc::COLS);
    return {std::clamp(place_top(rows, row, current), 1, pc::ROWS - rows + 1),
            std::clamp(place_left(cols, row, col, current), 1, pc::COLS - cols + 1)};
}

Placement centre_window(int rows, int cols) {
    return {centred_top(std::clamp(rows, 1, pc::ROWS)),
            centred_left(std::clamp(cols, 1, pc::COLS))};
}

} // namespace ui
