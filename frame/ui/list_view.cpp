#include "frame/ui/list_view.h"

#include "frame/ui/engine.h"

#include <stdexcept>
#include <utility>

namespace ui {

namespace {

List list_of(const Screen& s) {
    for (const Element& el : s.def().elements)
        if (const List* l = std::get_if<List>(&el)) return *l;
    throw std::logic_error("ListView: the screen has no list field");
}

} // namespace

ListView::ListView(Ui& ui, const Screen& screen)
    : ui_(ui), screen_(screen), list_(list_of(screen)) {}

int ListView::screen_row(int row) const {
    return screen_.top() + list_.row + row - 2;
}

// One cell in its colour (the list's for UNDER); under the bar its colour is kept for when
// the bar leaves, and the bar's is shown.
void ListView::put(int row, const ListCell& cell) {
    pc::TextScreen& cells = ui_.cells();
    const int r = screen_row(row);
    int c = screen_.left() + cell.col - 1;
    const int first = screen_.left() + list_.col - 1;
    for (const unsigned char ch : cell.text) {
        std::uint8_t attr =
            resolve_colour(screen_, cell.colour == UNDER ? list_.colour : cell.colour, r, c);
        if (row == bar_ && c >= first && c < first + list_.cols) {
            under_bar_[static_cast<std::size_t>(c - first)] = attr;
            attr = static_cast<std::uint8_t>(list_.bar_colour);
        }
        cells.put(r, c++, pc::Cell{ch, attr});
    }
}

void ListView::draw_row(int row, const ListRow& cells) {
    if (row < 1 || row > list_.rows) return;
    put(row, {list_.col, std::string(static_cast<std::size_t>(list_.cols), ' ')});
    for (const ListCell& cell : cells) put(row, cell);
}

void ListView::draw_cell(int row, const ListCell& cell) {
    if (row >= 1 && row <= list_.rows) put(row, cell);
}

// Laying the bar keeps the row's own colours and shows the bar's; lifting gives them back.
void ListView::recolour_bar(bool lay) {
    if (bar_ == 0) return;
    pc::TextScreen& cells = ui_.cells();
    const int r = screen_row(bar_), first = screen_.left() + list_.col - 1;
    under_bar_.resize(static_cast<std::size_t>(list_.cols));
    for (int i = 0; i < list_.cols; ++i) {
        pc::Cell cell = cells.get(r, first + i);
        std::uint8_t& own = under_bar_[static_cast<std::size_t>(i)];
        if (lay) own = cell.attr;
        cell.attr = lay ? static_cast<std::uint8_t>(list_.bar_colour) : own;
        cells.put(r, first + i, cell);
    }
}

void ListView::place_bar(int row) {
    recolour_bar(false);
    bar_ = row >= 1 && row <= list_.rows ? row : 0;
    recolour_bar(true);
}

// The rows move one line (step 1 up, -1 down) and `incoming` fills the row left behind;
// the bar is lifted meanwhile, so no row takes its colour along.
void ListView::scroll(int step, const ListRow& incoming) {
    recolour_bar(false);
    pc::TextScreen& cells = ui_.cells();
    const int first = screen_.left() + list_.col - 1;
    const int from = step > 0 ? 1 : list_.rows, to = step > 0 ? list_.rows : 1;
    for (int row = from; row != to; row += step)
        for (int c = first; c < first + list_.cols; ++c)
            cells.put(screen_row(row), c, cells.get(screen_row(row + step), c));
    const int bar = std::exchange(bar_, 0);
    draw_row(to, incoming);
    bar_ = bar;
    recolour_bar(true);
}

void ListView::scroll_up(const ListRow& last) {
    scroll(1, last);
}

void ListView::scroll_down(const ListRow& first) {
    scroll(-1, first);
}

} // namespace ui
