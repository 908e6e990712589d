// The drawing side of a list field (a List element): rows described by the caller, the
// highlight bar, and one-line scrolls that draw only the row they bring in. The caller keeps
// the movement rules (which entry shows on which row, where the bar goes, when to scroll);
// ACCEPT_INPUT on the list field hands every key back to it.
//
//     ui::ListView list(p.ui, window);            // once the window is open
//     for (int r = 1; r <= 15; ++r) list.draw_row(r, cells_of(top + r - 1));
//     list.place_bar(row);                         // moves it: the old row keeps its colours
//     list.scroll_up(cells_of(top + 14));          // Down on the last row
//     list.draw_cell(1, {2, std::string(1, ui::cp::ARROW_UP)}); // cells beside the rows
//
// Rows are numbered 1 to the list's rows; columns are the window's, as in the elements.
#pragma once

#include "frame/ui/ui.h"

#include <string>
#include <vector>

namespace ui {

struct ListCell {
    int col;
    std::string text;   // code page 437, drawn as it stands
    int colour = UNDER; // UNDER: the list's colour
};
using ListRow = std::vector<ListCell>;

class ListView {
  public:
    // The screen's list field (the first one); the screen must be open and must have one.
    ListView(Ui& ui, const Screen& screen);

    int rows() const { return list_.rows; }
    int bar() const { return bar_; } // 0: none

    // Blanks the row's area and draws the cells (none: a blank row); on the bar's row the
    // bar stays over it.
    void draw_row(int row, const ListRow& cells);
    // Draws one cell and blanks nothing: the arrows beside the rows, a mark in the bar.
    void draw_cell(int row, const ListCell& cell);
    // The bar onto row (0: no bar); the row it leaves gets its own colours back.
    void place_bar(int row);
    // The rows move up one line and `last` is drawn as the new last row (the bar stays on its
    // row, over what moved there); scroll_down moves them down and draws `first`.
    void scroll_up(const ListRow& last);
    void scroll_down(const ListRow& first);

  private:
    int screen_row(int row) const;
    void put(int row, const ListCell& cell);
    void recolour_bar(bool lay);
    void scroll(int step, const ListRow& incoming);

    Ui& ui_;
    const Screen& screen_;
    List list_;
    int bar_ = 0;
    std::vector<std::uint8_t> under_bar_; // the bar row's own colours, across the area
};

} // namespace ui
