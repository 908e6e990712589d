// The emulated 80x25 text screen. Every screen operation of the system writes these cells;
// only a console backend turns them into output.
#pragma once

#include "pc/cell.h"

#include <array>
#include <string_view>

namespace pc {

struct Cursor {
    int row = 1; // 1-based
    int col = 1;
    bool visible = false;
    bool insert_shape = false; // a block rather than an underline while inserting
};

class TextScreen {
  public:
    TextScreen() { clear(Cell{}); }

    // 1-based positions; writes outside the screen are dropped, reads give a blank cell.
    Cell get(int row, int col) const { return inside(row, col) ? cells_[index(row, col)] : Cell{}; }
    void put(int row, int col, Cell c) {
        if (!inside(row, col)) return;
        cells_[index(row, col)] = c;
        drawn_[index(row, col)] = true;
    }
    void put_char(int row, int col, std::uint8_t ch) {
        if (!inside(row, col)) return;
        cells_[index(row, col)].ch = ch;
        drawn_[index(row, col)] = true;
    }
    // Writes code page 437 bytes in one colour, cut at the right edge.
    void write(int row, int col, std::string_view cp437, std::uint8_t attr) {
        for (unsigned char c : cp437) put(row, col++, Cell{c, attr});
    }
    void clear(Cell c) {
        cells_.fill(c);
        drawn_.fill(true);
    }

    // Whether a cell was written since forget_drawn(): once a child process has written over
    // the terminal, these are the only cells known to need sending.
    bool drawn(int row, int col) const { return inside(row, col) && drawn_[index(row, col)]; }
    void forget_drawn() { drawn_.fill(false); }

    Cursor& cursor() { return cursor_; }
    const Cursor& cursor() const { return cursor_; }

    static bool inside(int row, int col) {
        return row >= 1 && row <= ROWS && col >= 1 && col <= COLS;
    }

  private:
    static int index(int row, int col) { return (row - 1) * COLS + (col - 1); }
    std::array<Cell, ROWS * COLS> cells_{};
    std::array<bool, ROWS * COLS> drawn_{};
    Cursor cursor_;
};

} // namespace pc
