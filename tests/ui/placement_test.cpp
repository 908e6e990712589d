// Where windows open: at their place when it fits, else beside the field last worked,
// centred, or on the other side.
#include "frame/ui/placement.h"

#include <gtest/gtest.h>

namespace {

// Rows and columns of the screen count from 1, and a 0 in row or col means that no place is given.
// The area holds the row, column and width of the field last worked.
struct Case {
    const char* what;
    int rows, cols, row, col;
    ui::Area area;
    int top, left;
};

// With no place, {8, 10, 20} gives row 8 + 1 and column 10 + 20. Too far right: 17 columns from 75
// would pass 80, so the window ends at column 60 and starts at 60 - 17 + 1 = 44. Too low: 8 rows
// from 20 would pass 25, so the top is 20 - 8 - 1 = 11. If that falls off the screen too, the
// spare space is halved: 20 rows leave 5, top 3.
const Case CASES[] = {
    {"a given place that fits", 4, 45, 15, 19, {}, 15, 19},
    {"a given row too low: ends just above it", 8, 35, 20, 23, {}, 11, 23},
    {"a given row too low for a tall window: centred", 20, 30, 10, 5, {}, 3, 5},
    {"no place: the row below the field, right of it", 4, 45, 0, 0, {8, 10, 20}, 9, 30},
    {"no place, no room to the right, narrow field start: centred",
     4,
     45,
     0,
     0,
     {8, 40, 30},
     9,
     18},
    {"no place, no room to the right: ends at the field's column", 4, 17, 0, 0, {8, 60, 15}, 9, 44},
    {"a given column does not add the field's width", 4, 17, 0, 70, {8, 10, 20}, 9, 54},
    {"a given row alone: column from the area, no offset", 4, 21, 5, 0, {8, 10, 20}, 5, 10},
    {"a column beyond the screen is clamped to 80", 4, 17, 3, 100, {}, 3, 64},
    {"the field on the last rows: the window ends above it", 4, 21, 0, 0, {24, 10, 8}, 20, 18},
    {"a whole-height window opens at the top", 25, 80, 0, 0, {12, 30, 10}, 1, 1},
    {"a size beyond the screen is clamped", 30, 90, 0, 0, {}, 1, 1},
    {"nothing worked yet: top left", 5, 20, 0, 0, {}, 1, 1},
};

TEST(WindowPlacement, FollowsTheTwoRules) {
    for (const Case& c : CASES) {
        const ui::Placement p = ui::place_window(c.rows, c.cols, c.row, c.col, c.area);
        EXPECT_EQ(p.top, c.top) << c.what;
        EXPECT_EQ(p.left, c.left) << c.what;
    }
}

// Centred windows: the whole size (shadow included) in the middle, odd spare cells below and
// to the right.
TEST(WindowPlacement, CentredWindowsLandInTheMiddle) {
    struct Centred {
        const char* what;
        int rows, cols, top, left;
    };
    // For 4 rows 21 are spare: 10 go above and 11 below, so the top is 11. For 47 columns 33 are
    // spare: 16 go to the left and 17 to the right, so the left is 17.
    const Centred cases[] = {
        {"the browser's jump window", 4, 28, 11, 27},
        {"odd spare rows and columns", 5, 47, 11, 17},
        {"the whole screen", 25, 80, 1, 1},
        {"a size beyond the screen is clamped", 30, 90, 1, 1},
    };
    for (const Centred& c : cases) {
        const ui::Placement p = ui::centre_window(c.rows, c.cols);
        EXPECT_EQ(p.top, c.top) << c.what;
        EXPECT_EQ(p.left, c.left) << c.what;
    }
}

} // namespace
