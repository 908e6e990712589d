// Output at absolute screen positions in the current colour, and the cursor.
#include "frame/ui/engine.h"
#include "frame/ui/picture_format.h"

#include <algorithm>
#include <cstdlib>

namespace ui {

namespace {

struct Rect {
    int top, left, bottom, right; // inclusive, inside the screen
};

Rect clamp_area(int row, int col, int rows, int cols) {
    const int top = std::clamp(row, 1, pc::ROWS), left = std::clamp(col, 1, pc::COLS);
    return {top, left, std::min(top + std::max(rows, 1) - 1, pc::ROWS),
            std::min(left + std::max(cols, 1) - 1, pc::COLS)};
}

} // namespace

std::uint8_t Ui::Impl::text_colour() const {
    if (colour) return static_cast<std::uint8_t>(*colour);
    if (!stack.empty()) {
        const std::optional<int> own = ScreenAccess::colour(*stack.back());
        if (own && *own != UNDER) return static_cast<std::uint8_t>(*own);
    }
    return 0x07;
}

void Ui::SHOW_TEXT(int row, int col, std::string_view text) {
    row = std::clamp(row, 1, pc::ROWS);
    col = std::clamp(col, 1, pc::COLS);
    cells().write(row, col, text, impl_->text_colour());
    impl_->area = {row, col, static_cast<int>(text.size())};
}

void Ui::SHOW_TEXT(int row, int col, std::int64_t number, std::string_view picture) {
    SHOW_TEXT(row, col, format_picture(picture, number));
}

void Ui::BLANK_AREA(int row, int col, int rows, int cols) {
    const Rect a = clamp_area(row, col, rows, cols);
    const pc::Cell blank{' ', impl_->text_colour()};
    for (int r = a.top; r <= a.bottom; ++r)
        for (int c = a.left; c <= a.right; ++c) cells().put(r, c, blank);
}

void Ui::BLANK_AREA() {
    BLANK_AREA(1, 1, pc::ROWS, pc::COLS);
}

// A positive count moves the contents up, a negative one down; the rows left behind are
// blanked. A count of 0, or one as large as the area, blanks it all (as the BIOS did).
void Ui::SCROLL_AREA(int row, int col, int rows, int cols, int count) {
    const Rect a = clamp_area(row, col, rows, cols);
    const int height = a.bottom - a.top + 1;
    count = std::clamp(count, -pc::ROWS, pc::ROWS);
    if (count == 0 || std::abs(count) >= height) {
        BLANK_AREA(a.top, a.left, height, a.right - a.left + 1);
        return;
    }
    pc::TextScreen& scr = cells();
    const pc::Cell blank{' ', impl_->text_colour()};
    auto copy_row = [&](int to, int from) {
        for (int c = a.left; c <= a.right; ++c) scr.put(to, c, scr.get(from, c));
    };
    auto blank_row = [&](int r) {
        for (int c = a.left; c <= a.right; ++c) scr.put(r, c, blank);
    };
    if (count > 0) {
        for (int r = a.top; r <= a.bottom - count; ++r) copy_row(r, r + count);
        for (int r = a.bottom - count + 1; r <= a.bottom; ++r) blank_row(r);
    } else {
        const int n = -count;
        for (int r = a.bottom; r >= a.top + n; --r) copy_row(r, r - n);
        for (int r = a.top; r < a.top + n; ++r) blank_row(r);
    }
}

// Foreground 16 and up blinks; a part not given keeps what the current colour has.
void Ui::SET_COLOUR(std::optional<int> fg, std::optional<int> bg, std::optional<int>) {
    int attr = impl_->text_colour();
    if (fg) attr = (attr & 0x70) | (*fg & 0x0F) | ((*fg & 0x10) ? 0x80 : 0);
    if (bg) attr = (attr & 0x8F) | ((*bg & 0x07) << 4);
    impl_->colour = attr;
}

void Ui::SET_COLOUR() {
    impl_->colour.reset();
}

void Ui::SET_BLINK() {
    impl_->colour = impl_->text_colour() | 0x80;
}

void Ui::PLACE_CURSOR(int row, int col) {
    pc::Cursor& cur = cells().cursor();
    cur.row = std::clamp(row, 1, pc::ROWS);
    cur.col = std::clamp(col, 1, pc::COLS);
    cur.visible = true;
}

void Ui::PLACE_CURSOR() {
    cells().cursor().visible = false;
}

} // namespace ui
