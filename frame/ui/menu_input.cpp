// Working a menu field: the bar's movement over items laid out in rows and columns.
#include "frame/ui/engine.h"

#include "pc/key_codes.h"

#include <cctype>

namespace ui {

namespace {

using Items = std::vector<MenuItem>;

// The nearest item on the same column (vertical) or row (horizontal) in direction step, or -1.
int nearest(const Items& items, int from, int drow, int dcol) {
    const MenuItem& f = items[from];
    int best = -1, best_distance = 0;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const MenuItem& it = items[i];
        // The distance counted in the direction of the step. Going up from row 5, an item in row 3
        // gives 2 and one in row 7 gives -2; the starting item gives 0, so it is never its own
        // neighbour.
        const int along = drow != 0 ? (it.row - f.row) * drow : (it.col - f.col) * dcol;
        const bool in_line = drow != 0 ? it.col == f.col : it.row == f.row;
        if (!in_line || along <= 0) continue;
        if (best < 0 || along < best_distance) {
            best = i;
            best_distance = along;
        }
    }
    return best;
}

// The top (step -1) or bottom (+1) item of from's column.
int column_end(const Items& items, int from, int step) {
    // Starts with from itself, which is the result when it already stands at that end of its
    // column.
    int best = from;
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        if (items[i].col == items[from].col && (items[i].row - items[best].row) * step > 0)
            best = i;
    return best;
}

// The item's own letter, or else the first character of its text. A blank means that the item
// cannot be selected by letter.
char selection_letter(const MenuItem& it) {
    const char c = it.letter != 0 ? it.letter : (it.text.empty() ? ' ' : it.text[0]);
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// Forward from the bar, wrapping, to the next item selected by the letter; -1 if none.
int by_letter(const Items& items, int from, int key) {
    const char want = static_cast<char>(std::toupper(key));
    const int n = static_cast<int>(items.size());
    // k runs up to n, so the bar's own item is tried last: with 4 items and the bar on 2 the order
    // is 3, 0, 1, 2. A letter that fits just the current item therefore still finds it.
    for (int k = 1; k <= n; ++k) {
        const int i = (from + k) % n;
        if (selection_letter(items[i]) != ' ' && selection_letter(items[i]) == want) return i;
    }
    return -1;
}

// Moving past the end of a column leaves the menu: up from the top item backs out, down from the
// bottom item chooses that item.
MenuStep vertical(const Items& items, int item, int step) {
    const int to = nearest(items, item, step, 0);
    if (to >= 0) return {to, MenuStep::Move};
    return {item, step < 0 ? MenuStep::BackOut : MenuStep::Choose};
}

// Without a neighbour in the row, left goes to the top of the column and right to the bottom, so
// in a menu of one column these keys reach its ends.
MenuStep horizontal(const Items& items, int item, int step) {
    const int to = nearest(items, item, 0, step);
    return {to >= 0 ? to : column_end(items, item, step), MenuStep::Move};
}

struct MenuKey {
    int key;
    MenuStep (*step)(const Items&, int);
};

// These steps need at least one item: Tab would divide by zero and End would give -1. menu_step
// deals with an empty menu before it looks here.
const MenuKey MENU_KEYS[] = {
    {pc::key::UP, [](const Items& m, int i) { return vertical(m, i, -1); }},
    {pc::key::DOWN, [](const Items& m, int i) { return vertical(m, i, 1); }},
    {pc::key::LEFT, [](const Items& m, int i) { return horizontal(m, i, -1); }},
    {pc::key::RIGHT, [](const Items& m, int i) { return horizontal(m, i, 1); }},
    {pc::key::HOME,
     [](const Items&, int) {
         return MenuStep{0, MenuStep::Move};
     }},
    {pc::key::END,
     [](const Items& m, int) {
         return MenuStep{static_cast<int>(m.size()) - 1, MenuStep::Move};
     }},
    {pc::key::TAB,
     [](const Items& m, int i) {
         return MenuStep{(i + 1) % static_cast<int>(m.size()), MenuStep::Move};
     }},
    {pc::key::SHIFT_TAB,
     [](const Items& m, int i) {
         const int n = static_cast<int>(m.size());
         // Adding n keeps the sum from going negative: from item 0 of 5, (0 + 5 - 1) % 5 gives 4.
         return MenuStep{(i + n - 1) % n, MenuStep::Move};
     }},
    {pc::key::ENTER,
     [](const Items&, int i) {
         return MenuStep{i, MenuStep::Choose};
     }},
    {pc::key::ESC,
     [](const Items&, int i) {
         return MenuStep{i, MenuStep::BackOut};
     }},
};

} // namespace

MenuStep menu_step(const Menu& m, int item, int key) {
    if (m.items.empty()) {
        if (key == pc::key::ESC || key == pc::key::UP) return {0, MenuStep::BackOut};
        return {0, MenuStep::Ignore};
    }
    for (const MenuKey& k : MENU_KEYS)
        if (k.key == key) return k.step(m.items, item);
    // The upper limit keeps larger key codes away from toupper and from being cut down to a char
    // that could match some letter.
    if (key > ' ' && key <= 0xFF) {
        const int to = by_letter(m.items, item, key);
        if (to < 0) return {item, MenuStep::Ignore};
        return {to, m.choose_on_letter ? MenuStep::Choose : MenuStep::Move};
    }
    return {item, MenuStep::Ignore};
}

Ui::Impl::Worked Ui::Impl::work_menu(Ui& ui, Screen& s, int number, Menu& m) {
    // A reference into the screen's own store, so the bar's position outlasts this call. Fields
    // are numbered from 1.
    int& bar = ScreenAccess::bars(s)[number - 1];
    pc::TextScreen& cells = ui.cells();
    auto show_bar = [&] {
        if (m.items.empty()) return;
        const MenuItem& it = m.items[bar];
        draw_menu_item(cells, s, it, true);
        draw_menu_description(cells, s, m, bar);
        // Screen position of the item under the bar; both parts count from 1, so row 3 of a window
        // with its top at 5 is row 7.
        area = {s.top() + it.row - 1, s.left() + it.col - 1, static_cast<int>(it.text.size())};
    };
    cells.cursor().visible = false;
    for (;;) {
        show_bar();
        // The item's help goes before the menu's; if both are blank, read_key falls back to the
        // screen's topic.
        const std::string_view topic =
            m.items.empty() || qix::clip(m.items[bar].help).empty() ? m.help : m.items[bar].help;
        const int key = read_key(ui, topic);
        // Tested before the menu's own keys, so an alerted Enter or letter ends the field without
        // moving the bar or assigning the variable.
        if (alerted(key)) return {FieldEnd::Alerted, key};
        const MenuStep step = menu_step(m, bar, key);
        if (step.what == MenuStep::Ignore) continue;
        // The old item must be redrawn without the bar while bar still points to it. A letter that
        // chooses also moves the bar first, so the choice below reads the new item.
        if (step.item != bar) {
            draw_menu_item(cells, s, m.items[bar], false);
            bar = step.item;
            show_bar();
        }
        if (step.what == MenuStep::BackOut) return {FieldEnd::BackOut, key};
        if (step.what == MenuStep::Choose) {
            // menu_step gives no Choose for an empty menu, so there is an item here to read.
            if (m.var) m.var.assign(m.items[bar].text);
            return {FieldEnd::Complete, key, bar + 1};
        }
    }
}

} // namespace ui
