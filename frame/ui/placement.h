// Where a window opens: its requested position, or next to the field last worked.
#pragma once

namespace ui {

// The current area: row, column and width of the field last edited or the text last written.
struct Area {
    int row = 0, col = 1, width = 0;
};

struct Placement {
    int top, left;
};

// rows x cols is the window's size; row and col are its requested position (0 = not given).
Placement place_window(int rows, int cols, int row, int col, Area current);

} // namespace ui
