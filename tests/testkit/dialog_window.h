// Holds an option dialog's window, as the user sees it, against its layout table: where it
// stands, its frame and shadow, and texts with their colours at window-relative places.
#pragma once

#include "pc/text_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testkit {

struct WindowCell {
    int row, col; // in the window, 1-based
    std::string text;
    int attr;
};

struct DialogWindow {
    const char* name;
    int row, col;   // the top-left corner on the screen; 0 = placed beside the field worked
    int rows, cols; // the shadow included
    std::vector<WindowCell> cells; // the first one is the title
};

inline std::string text_of(const pc::TextScreen& s, int row, int col, int len) {
    std::string out;
    for (int c = col; c < col + len; ++c) out.push_back(static_cast<char>(s.get(row, c).ch));
    return out;
}

// Where the window's top-left corner stands: as tabled, else found by its title.
inline std::pair<int, int> window_origin(const pc::TextScreen& s, const DialogWindow& w) {
    if (w.row != 0) return {w.row, w.col};
    const WindowCell& title = w.cells.front();
    const int len = static_cast<int>(title.text.size());
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c + len - 1 <= 80; ++c)
            if (text_of(s, r, c, len) == title.text) return {r - title.row + 1, c - title.col + 1};
    return {0, 0};
}

// The screen was `background` (attribute 07) before the window opened.
inline void expect_window(const pc::TextScreen& s, const DialogWindow& w, char background) {
    SCOPED_TRACE(w.name);
    const auto [top, left] = window_origin(s, w);
    ASSERT_NE(top, 0) << "title not found";
    auto at = [&, top = top, left = left](int r, int c) {
        return s.get(top + r - 1, left + c - 1);
    };
    // The frame is one row and one column smaller than the size; the shadow takes the rest.
    const int fr = w.rows - 1, fc = w.cols - 1;
    const struct {
        int r, c;
        unsigned char ch;
    } corners[] = {{1, 1, 0xD5}, {1, fc, 0xB8}, {fr, 1, 0xD4}, {fr, fc, 0xBE}};
    for (const auto& k : corners) {
        EXPECT_EQ(at(k.r, k.c).ch, k.ch) << "corner " << k.r << "," << k.c;
        EXPECT_EQ(at(k.r, k.c).attr, 0x3F) << "corner " << k.r << "," << k.c;
    }
    for (int r = 2; r <= w.rows; ++r) EXPECT_EQ(at(r, w.cols).attr, 0x00) << "shadow row " << r;
    for (int c = 3; c <= w.cols; ++c) EXPECT_EQ(at(w.rows, c).attr, 0x00) << "shadow col " << c;
    EXPECT_EQ(at(1, w.cols).ch, background) << "the shadow starts on the second row";
    EXPECT_EQ(at(w.rows, 2).ch, background) << "and at the third column";
    for (const WindowCell& c : w.cells) {
        const int len = static_cast<int>(c.text.size());
        EXPECT_EQ(text_of(s, top + c.row - 1, left + c.col - 1, len), c.text)
            << "at " << c.row << "," << c.col;
        for (int i = 0; i < len; ++i)
            EXPECT_EQ(at(c.row, c.col + i).attr, c.attr)
                << "colour at " << c.row << "," << c.col + i << " of \"" << c.text << "\"";
    }
}

} // namespace testkit
