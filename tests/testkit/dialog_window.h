// Holds an option dialog's window, as the user sees it, against its picture: where it stands,
// its frame and shadow, and every cell's character and colour (tests/testkit/screen_picture.h).
#pragma once

#include "pc/text_screen.h"
#include "tests/testkit/screen_picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testkit {

struct DialogWindow {
    const char* name;
    int row, col;      // the top-left corner on the screen; 0 = placed beside the field worked
    const char* title; // found on the screen when the window is placed beside its field
    std::vector<std::string> glyphs, colours; // the window with its shadow
};

inline std::string text_of(const pc::TextScreen& s, int row, int col, int len) {
    std::string out;
    for (int c = col; c < col + len; ++c) out.push_back(static_cast<char>(s.get(row, c).ch));
    return out;
}

// Where the window's top-left corner stands: as given, else found by its title.
inline std::pair<int, int> window_origin(const pc::TextScreen& s, const DialogWindow& w) {
    if (w.row != 0) return {w.row, w.col};
    const std::string title = w.title;
    const int at = static_cast<int>(w.glyphs.front().find(title));
    const int len = static_cast<int>(title.size());
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c + len - 1 <= 80; ++c)
            if (text_of(s, r, c, len) == title) return {r, c - at};
    return {0, 0};
}

// The screen was `background` (attribute 07) before the window opened.
inline void expect_window(const pc::TextScreen& s, const DialogWindow& w, char background) {
    SCOPED_TRACE(w.name);
    const auto [top, left] = window_origin(s, w);
    ASSERT_NE(top, 0) << "title not found";
    expect_picture([&s](int r, int c) { return s.get(r, c); }, top, left, w.glyphs, w.colours,
                   [background](int, int) {
                       return pc::Cell{static_cast<std::uint8_t>(background), 0x07};
                   });
}

} // namespace testkit
