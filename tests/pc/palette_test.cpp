/*
 * Checks how the 16 PC colours become terminal colour codes in three palette modes, and how close
 * the 256-colour choices come to the PC colours.
 */
#include "pc/palette.h"

#include <gtest/gtest.h>

namespace {

// PC and ANSI numbering swap the red and blue bits: 6 becomes 3, hence 33. Bright colours count
// from 90, and backgrounds add 10, so bright blue 9 as a background is 104.
TEST(Palette, SgrParametersPerMode) {
    const struct {
        pc::Palette palette;
        int colour;
        bool background;
        const char* sgr;
    } rows[] = {
        {pc::Palette::TRUECOLOR, 1, true, "48;2;0;0;170"},
        {pc::Palette::TRUECOLOR, 6, false, "38;2;170;85;0"},
        {pc::Palette::TRUECOLOR, 15, false, "38;2;255;255;255"},
        {pc::Palette::NEAREST_256, 1, true, "48;5;19"},
        {pc::Palette::NEAREST_256, 6, false, "38;5;130"},
        {pc::Palette::NEAREST_256, 7, false, "38;5;248"},
        {pc::Palette::NEAREST_256, 15, false, "38;5;231"},
        {pc::Palette::ANSI_16, 1, true, "44"},  // PC blue is ANSI 4
        {pc::Palette::ANSI_16, 4, false, "31"}, // PC red is ANSI 1
        {pc::Palette::ANSI_16, 6, false, "33"},
        {pc::Palette::ANSI_16, 14, false, "93"},
        {pc::Palette::ANSI_16, 9, true, "104"},
        {pc::Palette::ANSI_16, 0, true, "40"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(pc::sgr_colour(r.palette, r.colour, r.background), r.sgr)
            << int(r.palette) << " colour " << r.colour;
}

TEST(Palette, Nearest256IsNeverFarOff) {
    for (int c = 0; c < 16; ++c) {
        const pc::Rgb got = pc::xterm_256_colour(pc::nearest_256(c));
        const pc::Rgb want = pc::VGA_COLOURS[c];
        // The distance is the sum over the three channels. Blue (0,0,170) maps to entry 19, which
        // is (0,0,175), a distance of 5.
        EXPECT_LE(std::abs(got.r - want.r) + std::abs(got.g - want.g) + std::abs(got.b - want.b),
                  30)
            << c;
    }
}

} // namespace
