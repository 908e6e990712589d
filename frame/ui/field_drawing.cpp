// Drawing elements and the values of fields, and SHOW_FIELDS / STORE_FIELDS / CLEAR_FIELDS.
#include "frame/ui/engine.h"
#include "frame/ui/entry_editor.h"
#include "frame/ui/picture_format.h"

#include <algorithm>

namespace ui {

namespace {

// Positions in a definition count from 1 inside the screen: row 1 of a screen whose top is 5 is
// row 5.
int abs_row(const Screen& s, int row) {
    return s.top() + row - 1;
}
int abs_col(const Screen& s, int col) {
    return s.left() + col - 1;
}

} // namespace

// Only an entry is judged by its variable. A menu or point without one is still worked as a field.
bool is_placeholder(const Element& e) {
    return std::visit(
        Overload{
            [](const Placeholder&) { return true; },
            [](const Entry& en) { return !en.var; },
            [](const OneOf<Fill, Paint, TextField, PictureField, Menu, Point, List> auto&) {
                return false;
            },
        },
        e);
}

// This decides which elements get a field number. Placeholders count, so they take a number
// although nothing is typed in them.
bool is_input(const Element& e) {
    return std::visit(
        Overload{
            [](const OneOf<Entry, Menu, Point, List, Placeholder> auto&) { return true; },
            [](const OneOf<Fill, Paint, TextField, PictureField> auto&) { return false; },
        },
        e);
}

// Field number n is at index n - 1 of the result, which holds positions in def.elements; the
// numbering follows the order of the elements.
std::vector<int> input_fields(const ScreenDef& def) {
    std::vector<int> out;
    for (int i = 0; i < static_cast<int>(def.elements.size()); ++i)
        if (is_input(def.elements[i])) out.push_back(i);
    return out;
}

void draw_text(pc::TextScreen& cells, const Screen& s, int row, int col, int colour,
               std::string_view text) {
    const int r = abs_row(s, row);
    int c = abs_col(s, col);
    // Unsigned, so that characters from 0x80 up, such as the line-drawing ones, do not turn
    // negative.
    for (unsigned char ch : text) {
        // The colour is resolved cell by cell because UNDER depends on what was recorded at that
        // position. Nothing is cut here: callers pass text that fits.
        cells.put(r, c, pc::Cell{ch, resolve_colour(s, colour, r, c)});
        ++c;
    }
}

void draw_menu_item(pc::TextScreen& cells, const Screen& s, const MenuItem& item, bool under_bar) {
    draw_text(cells, s, item.row, item.col, under_bar ? item.bar : item.colour, item.text);
}

// The line runs to the screen's right edge: blank-padded there, and cut there, so that a
// window restores all it drew.
void draw_menu_description(pc::TextScreen& cells, const Screen& s, const Menu& m, int item) {
    // Row 0 means the menu has no description line.
    if (m.description_row == 0) return;
    // With left 10, 40 columns and description column 3, the text starts at 12 and gets 38 cells,
    // ending at 49, the screen's last column.
    const int width = s.left() + ScreenAccess::cols(s) - abs_col(s, m.description_col);
    draw_text(cells, s, m.description_row, m.description_col, m.description_colour,
              fit(m.items[item].description, width));
}

void draw_entry(pc::TextScreen& cells, const Screen& s, const Entry& e, std::string_view shown,
                bool editing) {
    draw_text(cells, s, e.row, e.col, editing ? e.edit_colour : e.colour, shown);
}

int menu_start_item(const Menu& m) {
    // Trailing blanks do not count in the comparison, and the first of several equal items wins.
    // The result is 0 for a menu without items too, so callers check for items before indexing
    // with it.
    if (m.var) {
        for (int i = 0; i < static_cast<int>(m.items.size()); ++i)
            if (qix::clip(m.items[i].text) == m.var.clipped()) return i;
    }
    return 0;
}

int bar_shown(const Screen& s, int number) {
    // The bars are stored per field number, one slot for each input field. The test for number > 0
    // comes first, as elements that are not input fields arrive with 0 and have no slot.
    return number > 0 && ScreenAccess::selected(s) == number ? ScreenAccess::bars(s)[number - 1]
                                                             : -1;
}

void show_value(pc::TextScreen& cells, const Screen& s, const Element& el, int bar) {
    // What a missing variable does depends on the kind: a text field draws blanks over its length,
    // a picture field formats 0, and an entry or point draws nothing. Entries appear in their
    // normal colour, not the editing one.
    std::visit(Overload{
                   [&](const TextField& t) {
                       draw_text(cells, s, t.row, t.col, t.colour,
                                 fit(t.var ? t.var.view() : "", t.length));
                   },
                   [&](const PictureField& p) {
                       draw_text(cells, s, p.row, p.col, p.colour,
                                 format_picture(p.picture, p.value ? *p.value : 0));
                   },
                   [&](const Entry& e) {
                       if (e.var) draw_entry(cells, s, e, entry_display(e, e.var.view()), false);
                   },
                   [&](const Menu& m) {
                       for (int i = 0; i < static_cast<int>(m.items.size()); ++i)
                           draw_menu_item(cells, s, m.items[i], i == bar && bar >= 0);
                   },
                   [&](const Point& p) {
                       if (p.var) draw_text(cells, s, p.row, p.col, p.colour, p.var.view());
                   },
                   [](const OneOf<Fill, Paint, Placeholder, List> auto&) {},
               },
               el);
}

// Elements whose values a range of field numbers covers: all of them (text and picture
// fields too) without a range, else the input fields first..last.
template <typename F> static void for_fields(Screen& s, int first, int last, F&& f) {
    if (first == 0) {
        // Elements that are not input fields are passed with number 0. A text field, an entry, a
        // fill and a menu get 0, 1, 0 and 2.
        int number = 0;
        for (Element& el : s.def().elements) {
            const bool input = is_input(el);
            if (input) ++number;
            f(el, input ? number : 0);
        }
        return;
    }
    const std::vector<int> fields = input_fields(s.def());
    // A range without an end is a single field: (3, 0) covers field 3 alone.
    if (last == 0) last = first;
    // The range is cut to the fields that exist: with four fields, 2 to 9 covers 2 to 4, and a
    // first above last covers none.
    for (int n = std::max(first, 1); n <= std::min(last, static_cast<int>(fields.size())); ++n)
        f(s.def().elements[fields[n - 1]], n);
}

void Ui::SHOW_FIELDS(int first, int last) {
    Screen* s = current();
    if (!s) return;
    // The bar is reset before bar_shown() reads it, so the menu is drawn with the item just found.
    // Menus are input fields, so number is at least 1 when it indexes the bars.
    for_fields(*s, first, last, [&](Element& el, int number) {
        // A menu's bar goes back to the item its variable names.
        if (const Menu* m = std::get_if<Menu>(&el); m && m->var)
            ScreenAccess::bars(*s)[number - 1] = menu_start_item(*m);
        show_value(cells(), *s, el, bar_shown(*s, number));
    });
}

void Ui::STORE_FIELDS(int first, int last) {
    Screen* s = current();
    if (!s) return;
    for_fields(*s, first, last, [&](Element& el, int number) {
        // Text and picture fields have no number and nothing to store.
        if (number == 0) return;
        // A menu's variable gets the text of the item its bar is on. An entry already received its
        // text when its input completed, so only the upper-casing is left to do.
        std::visit(
            Overload{
                [&](Menu& m) {
                    if (m.var && !m.items.empty())
                        m.var.assign(m.items[ScreenAccess::bars(*s)[number - 1]].text);
                },
                [](Entry& e) {
                    if (e.var && (e.attrs & entry::UPPER)) e.var.assign(upper_case(e.var.view()));
                },
                // A point's and a list's values are their procedures' own.
                [](OneOf<Fill, Paint, TextField, PictureField, Point, Placeholder, List> auto&) {},
            },
            el);
    });
}

void Ui::CLEAR_FIELDS(int first, int last) {
    Screen* s = current();
    if (!s) return;
    // Without a range text fields are cleared along with the entries; with one only entries are,
    // since text fields have no number. Menus keep both their variable and their bar.
    for_fields(*s, first, last, [&](Element& el, int number) {
        std::visit(
            Overload{
                [](OneOf<Entry, TextField> auto& f) {
                    if (f.var) f.var.assign("");
                },
                [](OneOf<Fill, Paint, PictureField, Menu, Point, Placeholder, List> auto&) {},
            },
            el);
        // Runs for the kinds left unchanged too, so each element covered is redrawn with its
        // present value.
        show_value(cells(), *s, el, bar_shown(*s, number));
    });
}

} // namespace ui
