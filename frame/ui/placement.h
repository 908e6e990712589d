// Where a window opens: its requested position, next to the field last worked, or centred.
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

// A window of rows x cols (its whole size, shadow included) in the middle of the screen:
// top (25 - rows) div 2 + 1, left (80 - cols) div 2 + 1, the same place the rule above falls
// back on when a window does not fit beside the field.
Placement centre_window(int rows, int cols);

} // namespace ui
