/*
 * Plays scripted keys into the lister and checks the page, bar, tags and totals on the screens it
 * showed. list() runs the whole key sequence, and before(k) then gives the screen as it stood when
 * key k, counted from 0, was about to be read, so the effect of key k is seen in before(k + 1).
 * The archive has to be made with archive_of before list() is called.
 */
#include "pc/key_codes.h"
#include "tests/lister/lister_world.h"

namespace {

using namespace listertest;
using namespace pc::key;

// Name n stands at table position n, so a name seen on a row tells which part of the table the
// page shows.
std::vector<std::string> numbered(int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back("M" + std::to_string(i));
    return names;
}

TEST_F(ListerTest, OneMemberUpPgUpAndSpaceLeaveTheBarWhereItIs) {
    archive_of({"ONLY.TXT"});
    EXPECT_TRUE(list({UP, PGUP, ' ', ' ', ESC}));
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(bar_row(before(k)), 1) << "before key " << k;
    EXPECT_EQ(text(before(3), list_row(1), 4, 1), std::string(1, CHECK)) << "Space tags";
    EXPECT_EQ(text(before(3), TOTALS, 40, 3), "  1");
    EXPECT_EQ(text(before(4), list_row(1), 4, 1), " ") << "and untags";
    EXPECT_EQ(text(before(3), list_row(1), 2, 1), " ") << "no arrows";
    EXPECT_EQ(text(before(3), list_row(15), 2, 1), " ");
}

// With fifteen rows the last page starts at 20 - 15 + 1 = 6. The second PgUp would start at 6 - 15
// = -9 and stops at M1.
TEST_F(ListerTest, TwentyMembersEndAndPgUp) {
    archive_of(numbered(20));
    EXPECT_TRUE(list({END, PGUP, PGUP, ESC}));
    const pc::TextScreen& end = before(1);
    EXPECT_EQ(name_on(end, 1), "M6");
    EXPECT_EQ(name_on(end, 15), "M20");
    EXPECT_EQ(bar_row(end), 15);
    EXPECT_EQ(text(end, TOTALS, 6, 3), " 20");
    EXPECT_EQ(text(end, list_row(1), 2, 1), "\x18") << "members above";
    EXPECT_EQ(text(end, list_row(15), 2, 1), " ");
    EXPECT_EQ(name_on(before(2), 1), "M6") << "the first PgUp moves the bar only";
    EXPECT_EQ(bar_row(before(2)), 1);
    EXPECT_EQ(text(before(2), TOTALS, 6, 3), "  6");
    EXPECT_EQ(name_on(before(3), 1), "M1");
    EXPECT_EQ(name_on(before(3), 15), "M15");
    EXPECT_EQ(bar_row(before(3)), 1);
    EXPECT_EQ(text(before(3), list_row(15), 2, 1), "\x19") << "members follow the page";
}

// Down on the last row scrolls by one line and draws only the row it brings in; Up on the
// first row does the same the other way.
TEST_F(ListerTest, LineMovesAtThePageEdgesScrollOneRow) {
    archive_of(numbered(17));
    // With 17 members a full page starts at M1, M2 or M3. PgDn puts the bar on M15, each Down then
    // shifts the page by one, and Up goes back to M16 on row 14 without scrolling.
    std::initializer_list<int> keys = {PGDN, DOWN, DOWN, UP, HOME, PGDN, PGDN, ESC};
    EXPECT_TRUE(list(keys));
    EXPECT_EQ(bar_row(before(1)), 15);
    EXPECT_EQ(name_on(before(2), 1), "M2");
    EXPECT_EQ(name_on(before(2), 15), "M16");
    EXPECT_EQ(name_on(before(3), 15), "M17");
    EXPECT_EQ(bar_row(before(3)), 15);
    EXPECT_EQ(text(before(3), list_row(15), 6, 3), "M17") << "the bar over the new row";
    EXPECT_EQ(bar_row(before(4)), 14) << "Up within the page";
    EXPECT_EQ(name_on(before(5), 1), "M1");
    EXPECT_EQ(name_on(before(7), 1), "M3") << "the second PgDn shows the last page";
    EXPECT_EQ(text(before(7), TOTALS, 6, 3), " 17");
}

TEST_F(ListerTest, SpaceWalksDownTurnsAtTheLastAndWalksBack) {
    archive_of(numbered(3));
    EXPECT_TRUE(list({' ', ' ', ' ', ' ', ' ', ESC}));
    const auto tags = [&](int key) {
        std::string out;
        for (int r = 1; r <= 3; ++r) out += text(before(key), list_row(r), 4, 1) == " " ? '.' : 'T';
        return out;
    };
    // Entry k is the state before key k. Space flips the tag under the bar, then steps on: the
    // third turns back from M3 to M2, the fourth untags M2, and the fifth untags M1 and turns down
    // again.
    const struct {
        std::string tags;
        int bar;
    } steps[] = {{"...", 1}, {"T..", 2}, {"TT.", 3}, {"TTT", 2}, {"T.T", 1}, {"..T", 2}};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(tags(k), steps[k].tags) << "before key " << k;
        EXPECT_EQ(bar_row(before(k)), steps[k].bar) << "before key " << k;
    }
    EXPECT_EQ(text(before(3), TOTALS, 40, 3), "  3");
}

TEST_F(ListerTest, TagAllAndUntagAll) {
    archive_of(numbered(20));
    EXPECT_TRUE(list({' ', 't', 'U', ESC}));
    // Space had already tagged M1, so counting all twenty again would give 21.
    EXPECT_EQ(text(before(2), TOTALS, 40, 3), " 20") << "T counts only the untagged ones";
    EXPECT_EQ(text(before(2), list_row(15), 4, 1), std::string(1, CHECK));
    EXPECT_EQ(text(before(3), TOTALS, 40, 3), "  0");
    EXPECT_EQ(text(before(3), list_row(1), 4, 1), " ");
}

} // namespace
