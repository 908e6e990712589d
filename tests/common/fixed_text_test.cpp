/*
 * Pins down the fixed-width text type: assignment cuts or pads to the declared width, comparison
 * disregards trailing blanks, and positions start at 1. The tests share no state, since each
 * builds its own values.
 */
#include "common/fixed_text.h"

#include <gtest/gtest.h>

using qix::FixedText;

TEST(FixedText, StoringCutsAtTheWidthAndPadsWithBlanks) {
    FixedText<5> t = "ABCDEFG";
    EXPECT_EQ(t.padded(), "ABCDE");
    t = "AB";
    EXPECT_EQ(t.padded(), "AB   ");
    EXPECT_EQ(t.clip(), "AB");
    EXPECT_EQ(t.length(), 2);
}

TEST(FixedText, ComparisonIgnoresTrailingBlanks) {
    FixedText<8> a = "C:\\";
    FixedText<3> b = "C:\\";
    EXPECT_TRUE(a == "C:\\   ");
    EXPECT_TRUE(a == b.clip());
    EXPECT_FALSE(a == " C:\\");
}

TEST(FixedText, PositionsCountFromOne) {
    FixedText<8> d = "05/06/93";
    EXPECT_EQ(d.at(1), '0');
    EXPECT_EQ(d.sub(4, 2), "06");
    // Asks for five characters from position 7 of eight, so just the two that exist come back.
    EXPECT_EQ(d.sub(7, 5), "93");
    EXPECT_EQ(d.at(9), ' ');
    EXPECT_EQ(d.sub(9, 1), "");
}

TEST(FixedText, CatJoinsClippedPieces) {
    FixedText<37> path = "C:\\UTIL\\";
    FixedText<3> auth;
    EXPECT_EQ(qix::cat(path, "PKZIP -^", auth), "C:\\UTIL\\PKZIP -^");
}

TEST(FixedText, RefEditsTheTextInPlace) {
    FixedText<4> t;
    t.ref().assign("WXYZQ");
    EXPECT_EQ(t.padded(), "WXYZ");
}
