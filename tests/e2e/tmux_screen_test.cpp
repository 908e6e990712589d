/*
 * Feeds a hand-written tmux capture to parse_capture and checks the character and PC attribute of
 * each cell, without starting a terminal.
 */
#include "tests/testkit/tmux_screen.h"

#include <gtest/gtest.h>

namespace {

// Colours come back as PC colours whichever palette the program used.
TEST(TmuxCapture, ColoursMapBackToPcAttributes) {
    const std::string capture = "\x1b[38;2;255;255;85m\x1b[48;2;0;0;170mA"
                                "\x1b[38;5;130;48;5;19mB"
                                "\x1b[31;44mC\x1b[93;104mD\x1b[0mE\n"
                                "\xe2\x95\x90x\n";
    const auto cells = testkit::parse_capture(capture, 2, 6);
    // The high digit is the background, the low one the foreground. ANSI and PC number red and
    // blue the other way round, so 31;44 gives 0x14; after a reset there is no attribute.
    const struct {
        int row, col;
        char32_t ch;
        std::optional<std::uint8_t> attr;
    } rows[] = {{0, 0, U'A', 0x1E},        {0, 1, U'B', 0x16},         {0, 2, U'C', 0x14},
                {0, 3, U'D', 0x9E},        {0, 4, U'E', std::nullopt}, {1, 0, U'═', std::nullopt},
                {1, 1, U'x', std::nullopt}};
    for (const auto& r : rows) {
        EXPECT_EQ(cells[r.row][r.col].ch, r.ch) << r.row << "," << r.col;
        EXPECT_EQ(cells[r.row][r.col].attr(), r.attr) << r.row << "," << r.col;
    }
}

} // namespace
