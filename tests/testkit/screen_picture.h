// A screen area written as two pictures of the same size, one string a row and one character a
// cell: the characters (text as it stands, box characters by the keys of GLYPHS) and their
// colours (by the keys of COLOURS). A '~' in both is a cell the screen leaves as it was.
#pragma once

#include "pc/cell.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace testkit {

constexpr char UNPAINTED = '~';

inline const std::map<char, std::uint8_t> GLYPHS = {
    {'{', 0xD5}, {'}', 0xB8}, {'[', 0xD4}, {']', 0xBE}, {'=', 0xCD}, {'|', 0xB3},
    {'%', 0xB2}, {'@', 0xDB}, {'^', 0x18}, {'`', 0x19}, {'*', 0xFB},
};

inline const std::map<char, std::uint8_t> COLOURS = {
    {'W', 0x1F}, // window
    {'Y', 0x1E}, // prompt
    {'B', 0x30}, // selection bar, field being edited
    {'K', 0x00}, // shadow, black frame
    {'M', 0x0D}, // key name in a legend
    {'F', 0x0F}, // its meaning
    {'C', 0x3F}, // option dialog window
    {'R', 0x70}, // its bar
    {'P', 0x35}, // its " Press CNTRL-ENTER " legend
    {'L', 0x3E}, // its labels
};

// Compares the area whose top-left cell is (top, left) with the pictures; `under` gives what
// an unpainted cell must still show. Reports every differing cell, at the picture's row and
// column.
inline void expect_picture(const std::function<pc::Cell(int, int)>& screen, int top, int left,
                           const std::vector<std::string>& glyphs,
                           const std::vector<std::string>& colours,
                           const std::function<pc::Cell(int, int)>& under) {
    ASSERT_EQ(glyphs.size(), colours.size());
    std::ostringstream wrong;
    int count = 0;
    for (std::size_t r = 0; r < glyphs.size(); ++r) {
        ASSERT_EQ(glyphs[r].size(), colours[r].size()) << "picture row " << r + 1;
        ASSERT_EQ(glyphs[r].size(), glyphs[0].size()) << "picture row " << r + 1;
        for (std::size_t c = 0; c < glyphs[r].size(); ++c) {
            const int row = top + static_cast<int>(r), col = left + static_cast<int>(c);
            const char g = glyphs[r][c], k = colours[r][c];
            ASSERT_EQ(g == UNPAINTED, k == UNPAINTED)
                << "picture row " << r + 1 << " col " << c + 1;
            pc::Cell want = under(row, col);
            if (g != UNPAINTED) {
                const auto glyph = GLYPHS.find(g);
                want.ch = glyph != GLYPHS.end() ? glyph->second : static_cast<std::uint8_t>(g);
                want.attr = COLOURS.at(k);
            }
            const pc::Cell got = screen(row, col);
            if (got == want) continue;
            if (++count <= 20)
                wrong << "\n  row " << r + 1 << " col " << c + 1 << ": got char 0x" << std::hex
                      << int{got.ch} << " attr 0x" << int{got.attr} << ", want char 0x"
                      << int{want.ch} << " attr 0x" << int{want.attr} << std::dec;
        }
    }
    EXPECT_EQ(count, 0) << "cells that differ from the picture (the first 20):" << wrong.str();
}

} // namespace testkit
