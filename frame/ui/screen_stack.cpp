// The stack of open screens: OPEN_SCREEN draws a screen's static elements and its fields,
// CLOSE_SCREEN takes it away again.
#include "frame/ui/engine.h"

#include <algorithm>

namespace ui {

namespace {

// Paint text: 0xFF c n is c repeated n times; 0x00 leaves a cell as it is. A paint that
// takes the colour under it takes what the screen shows at that moment.
void draw_paint(pc::TextScreen& cells, const Screen& s, const Paint& p) {
    for (int line = 0; line < std::max(p.repeat, 1); ++line) {
        const int row = s.top() + p.row - 1 + line;
        int col = s.left() + p.col - 1;
        auto put = [&](unsigned char ch) {
            if (ch != 0) {
                // The live cell is read because OPEN_SCREEN paints before it fills under_, so
                // resolve_colour would find no entry and answer 0x07.
                const std::uint8_t attr = p.colour == UNDER ? cells.get(row, col).attr
                                                            : resolve_colour(s, p.colour, row, col);
                cells.put(row, col, pc::Cell{ch, attr});
            }
            // The column advances even past a skipped cell, so text after a 0x00 keeps its place.
            ++col;
        };
        const std::string& t = p.text;
        for (std::size_t i = 0; i < t.size(); ++i) {
            // A run needs both bytes after 0xFF; without them the 0xFF is drawn as a character.
            // 0xFF '-' 5 puts five dashes, and i moves on by 2 here plus 1 in the loop. A count of
            // 0 draws nothing.
            if (static_cast<unsigned char>(t[i]) == 0xFF && i + 2 < t.size()) {
                const int n = static_cast<unsigned char>(t[i + 2]);
                for (int k = 0; k < n; ++k) put(static_cast<unsigned char>(t[i + 1]));
                i += 2;
            } else {
                put(static_cast<unsigned char>(t[i]));
            }
        }
    }
}

void draw_fill(pc::TextScreen& cells, const Screen& s, const Fill& f) {
    for (int r = 0; r < f.rows; ++r)
        for (int c = 0; c < f.cols; ++c) {
            const int row = s.top() + f.row - 1 + r, col = s.left() + f.col - 1 + c;
            cells.put(row, col, pc::Cell{' ', resolve_colour(s, f.colour, row, col)});
        }
}

} // namespace

Screen::Screen(ScreenDef def) : def_(std::move(def)) {}

// Screens above this one are closed first, since CLOSE_SCREEN accepts just the top of the stack.
// open_ turns false at this screen's own turn, ending the loop before the cleared ui_ is used
// again.
Screen::~Screen() {
    if (open_ && ui_) {
        while (open_) {
            Screen* top = ui_->current();
            ui_->CLOSE_SCREEN(*top);
        }
    }
}

Ui::Ui(pc::Console& console) : console_(console), impl_(std::make_unique<Impl>()) {}

// Detaches the screens still open, so that their destructors, running later, do not call an engine
// that is gone.
Ui::~Ui() {
    for (Screen* s : impl_->stack) {
        s->open_ = false;
        s->ui_ = nullptr;
    }
}

Screen* Ui::current() const {
    return impl_->stack.empty() ? nullptr : impl_->stack.back();
}

// UNDER is looked up in the colours OPEN_SCREEN recorded row by row: on an 80-column screen, row
// offset 2 and column offset 5 read entry 165. A cell outside the screen, or not yet recorded,
// gets 0x07.
std::uint8_t resolve_colour(const Screen& s, int colour, int row, int col) {
    if (colour != UNDER) return static_cast<std::uint8_t>(colour);
    const int r = row - s.top(), c = col - s.left();
    const auto& under = ScreenAccess::under(s);
    const int cols = ScreenAccess::cols(s);
    if (r < 0 || c < 0 || c >= cols || r >= ScreenAccess::rows(s) ||
        static_cast<std::size_t>(r * cols + c) >= under.size())
        return 0x07;
    return under[static_cast<std::size_t>(r * cols + c)];
}

// A screen that is already open is closed first, along with those above it, so the stack does not
// hold it twice.
void Ui::OPEN_SCREEN(Screen& s) {
    while (s.open_) CLOSE_SCREEN(*current());
    if (s.def_.rows == 0) {
        while (!impl_->stack.empty()) CLOSE_SCREEN(*current());
        s.rows_ = pc::ROWS;
        s.cols_ = pc::COLS;
        s.top_ = s.left_ = 1;
    } else {
        s.rows_ = std::clamp(s.def_.rows, 1, pc::ROWS);
        s.cols_ = s.def_.cols == 0 ? pc::COLS : std::clamp(s.def_.cols, 1, pc::COLS);
        const Placement at =
            s.def_.centred ? centre_window(s.rows_, s.cols_)
                           : place_window(s.rows_, s.cols_, s.def_.row, s.def_.col, impl_->area);
        s.top_ = at.top;
        s.left_ = at.left;
    }
    // A colour set on the engine wins over the definition's. Either way colour_ holds a value,
    // which the loop below dereferences.
    s.colour_ = impl_->colour ? impl_->colour : std::optional<int>(s.def_.colour);
    pc::TextScreen& scr = cells();
    s.saved_.clear();
    s.under_.clear();
    for (int r = 0; r < s.rows_; ++r)
        for (int c = 0; c < s.cols_; ++c) {
            const int row = s.top_ + r, col = s.left_ + c;
            if (s.def_.kind == Kind::Window)
                s.saved_.push_back(scr.get(row, col));
            else
                scr.put(row, col,
                        pc::Cell{' ', *s.colour_ == UNDER ? scr.get(row, col).attr
                                                          : static_cast<std::uint8_t>(*s.colour_)});
        }
    // The static elements first; the fields' values follow below.
    for (const Element& el : s.def_.elements)
        std::visit(Overload{
                       [&](const Fill& f) { draw_fill(scr, s, f); },
                       [&](const Paint& p) { draw_paint(scr, s, p); },
                       [](const OneOf<TextField, PictureField, Entry, Menu, Point, Placeholder,
                                      List> auto&) {},
                   },
                   el);
    // Taken after the static elements and before the values, so an UNDER field gets the colour
    // this screen painted behind it.
    for (int r = 0; r < s.rows_; ++r)
        for (int c = 0; c < s.cols_; ++c) s.under_.push_back(scr.get(s.top_ + r, s.left_ + c).attr);

    s.open_ = true;
    s.ui_ = this;
    s.selected_ = 1;
    impl_->direction = 1;
    last_key_ = 0;
    const std::vector<int> fields = input_fields(s.def_);
    s.bar_.assign(fields.size(), 0);
    for (std::size_t n = 0; n < fields.size(); ++n)
        if (const Menu* m = std::get_if<Menu>(&s.def_.elements[fields[n]]))
            s.bar_[n] = menu_start_item(*m);
    impl_->stack.push_back(&s);
    // Input fields are numbered from 1 in element order; display-only elements pass -1 instead.
    int number = 0;
    for (const Element& el : s.def_.elements) {
        const bool input = is_input(el);
        if (input) ++number;
        show_value(scr, s, el, input ? bar_shown(s, number) : -1);
    }
}

void Ui::CLOSE_SCREEN(Screen& s) {
    // Closing out of order would put old cells over a newer screen, so a request for a covered or
    // closed screen does nothing.
    if (current() != &s) return;
    if (s.def_.kind == Kind::Window && !s.saved_.empty()) {
        // Follows the order in which OPEN_SCREEN saved the cells; another order would scramble the
        // picture.
        std::size_t i = 0;
        for (int r = 0; r < s.rows_; ++r)
            for (int c = 0; c < s.cols_; ++c) cells().put(s.top_ + r, s.left_ + c, s.saved_[i++]);
    }
    s.open_ = false;
    s.ui_ = nullptr;
    impl_->stack.pop_back();
}

} // namespace ui
