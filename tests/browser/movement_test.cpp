// Moving the highlight bar: PgDn, PgUp, Home, End, Up and Down over lists of 1, 15, 16 and 40
// files, and Space at both ends.
#include "tests/browser/browser_world.h"

#include "pc/key_codes.h"

#include <vector>

namespace browsertest {
namespace {

using namespace pc::key;

// In the narrow layout list row 1 is screen row 5, and names begin in column 30. Three cells hold
// a whole name made by file().
std::string name_on(const pc::TextScreen& s, int r) {
    return text(s, 4 + r, 30, 3);
}
// The leading zero makes name order the same as number order: F02 comes before F10.
std::string file(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "F%02d", n);
    return buf;
}

// The list shows 15 rows. The first PgDn takes the bar to the bottom row, further ones move the
// window by 15, but not past the last full window. With 40 files four PgDn give tops 1, 16, and
// then 26 instead of 31. PgUp mirrors this: from End the tops are 26, 11 and 1.
TEST_F(BrowserTest, MovementKeepsTheWindowOverTheList) {
    struct Case {
        int files;
        std::vector<int> keys;
        int top, bar; // the entry on the first row, the row of the bar
        // The up arrow is due when top is above 1, the down arrow when top + 14 is below the
        // number of files.
        bool up_arrow, down_arrow;
    } cases[] = {
        {1, {DOWN}, 1, 1, false, false},
        {1, {UP, PGUP}, 1, 1, false, false},
        {1, {PGDN, END}, 1, 1, false, false},
        {15, {PGDN}, 1, 15, false, false},
        {15, {PGDN, PGDN}, 1, 15, false, false},
        {15, {PGDN, PGUP}, 1, 1, false, false},
        {15, {END, HOME}, 1, 1, false, false},
        {15, std::vector<int>(16, DOWN), 1, 15, false, false},
        {16, {PGDN}, 1, 15, false, true},
        {16, {PGDN, PGDN}, 2, 15, true, false},
        {16, std::vector<int>(15, DOWN), 2, 15, true, false},
        {16, {END, PGUP}, 2, 1, true, false},
        {16, {END, PGUP, PGUP}, 1, 1, false, true},
        {16, {END, UP, UP, UP, UP, UP, UP, UP, UP, UP, UP, UP, UP, UP, UP, UP}, 1, 1, false, true},
        {40, {PGDN, PGDN}, 16, 15, true, true},
        {40, {PGDN, PGDN, PGDN, PGDN}, 26, 15, true, false},
        {40, std::vector<int>(20, DOWN), 7, 15, true, true},
        {40, {END}, 26, 15, true, false},
        {40, {END, PGUP, PGUP}, 11, 1, true, true},
        {40, {END, PGUP, PGUP, PGUP}, 1, 1, false, true},
        {40, {END, HOME}, 1, 1, false, true},
        {40, {PGDN, PGDN, UP, UP}, 16, 13, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.files << " files, " << c.keys.size() << " keys");
        root_with_files(c.files);
        for (int k : c.keys) console.keys({k});
        EXPECT_TRUE(browse({ESC}));
        const auto& s = last_screen();
        EXPECT_EQ(bar_row(s), c.bar);
        // Rows beyond the last file must be blank: with one file, row 2 would be entry 2 and
        // expects three spaces.
        for (int r = 1; r <= 15; ++r)
            EXPECT_EQ(name_on(s, r), c.top + r - 1 <= c.files ? file(c.top + r - 1) : "   ")
                << "row " << r;
        // The arrows stand just inside the left border, beside the first and the fifteenth list
        // row.
        EXPECT_EQ(text(s, 5, 26, 1), c.up_arrow ? "\x18" : " ");
        EXPECT_EQ(text(s, 19, 26, 1), c.down_arrow ? "\x19" : " ");
    }
}

// Space goes on in the direction of the last move and turns round at an end. From End three of
// them tag 3, 2 and 1, and the last one turns the bar down to row 2.
TEST_F(BrowserTest, SpaceTagsAndTurnsBackAtEitherEnd) {
    root_with_files(3);
    struct Case {
        std::vector<int> keys;
        std::vector<int> tagged;
        int bar;
    } cases[] = {
        {{' '}, {1}, 2},                      // the first entry: on down
        {{END, ' '}, {3}, 2},                 // the last: tagged, the bar goes up
        {{END, ' ', ' ', ' '}, {1, 2, 3}, 2}, // up the list, and down again from the first
        {{DOWN, UP, DOWN, ' '}, {2}, 3},
        {{END, UP, ' '}, {2}, 1}, // after Up, Space goes on up
        {{' ', UP, ' '}, {}, 2},  // tagged again: the mark goes
    };
    // The expected tags are those of the case's own keys, so tags must not survive from one
    // browse() call to the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.keys.size() << " keys, bar " << c.bar);
        for (int k : c.keys) console.keys({k});
        EXPECT_TRUE(browse({ESC}));
        const auto& s = last_screen();
        EXPECT_EQ(bar_row(s), c.bar);
        for (int r = 1; r <= 3; ++r) {
            const bool want = std::find(c.tagged.begin(), c.tagged.end(), r) != c.tagged.end();
            EXPECT_EQ(text(s, 4 + r, 28, 1), want ? std::string(1, CHECK) : " ") << "row " << r;
        }
        // The field is three cells wide and right-aligned; two blanks before the number fit counts
        // of one digit.
        EXPECT_EQ(text(s, 24, 51, 3), "  " + std::to_string(c.tagged.size()));
    }
}

// WORK has a parent, so the bar starts on the "\.." entry. Unlike on a file, Space leaves the bar
// where it is.
TEST_F(BrowserTest, SpaceOnADirectoryBeepsAndTagsNothing) {
    tree.file("WORK/A.TXT");
    EXPECT_TRUE(browse({' ', ESC}));
    EXPECT_EQ(console.beeps(), 1);
    EXPECT_EQ(text(last_screen(), 5, 28, 1), " ");
    EXPECT_EQ(bar_row(last_screen()), 1);
    EXPECT_EQ(text(last_screen(), 24, 51, 3), "  0");
}

} // namespace
} // namespace browsertest
