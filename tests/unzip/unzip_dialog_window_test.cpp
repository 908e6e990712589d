// The unzip menu's own dialogs as the user meets them: place, size, frame and shadow, title,
// items, marks and labels, each at its row and column in its colour.
#include "unzip/dialogs.h"

#include "tests/testkit/dialog_window.h"
#include "tests/unzip/unzip_world.h"

#include <string>

namespace {

using testkit::DialogWindow;

constexpr int W = 0x3F, BAR = 0x70, LABEL = 0x3E;
const std::string V(1, unzip_test::MARK);

struct WindowCase {
    void (*dialog)(frame::Program&);
    DialogWindow window;
};

// The bar on the first item; every mark set, so each shows in its cell and items without one
// show none.
const WindowCase WINDOWS[] = {
    {unzip::EXT_CON,
     {"EXT_CON",
      12,
      37,
      5,
      29,
      {{1, 5, " Extract to Console ", W},
       {2, 3, "C: Continuous Display", BAR},
       {3, 3, "P: Pause Between Screens", W}}}},
    {unzip::EXT_FILES,
     {"EXT_FILES",
      12,
      31,
      14,
      33,
      {{1, 10, " Extract Files ", W},
       {2, 3, "N: Alphabetical by Name", BAR},
       {4, 3, "S: Size", W},
       {6, 3, "P: Percentage Ratio", W},
       {8, 3, "E: Alphabetical by Extension", W},
       {10, 3, "D: Date", W},
       {12, 3, "C: CRC Value", W}}}},
    {unzip::EXT_PRINT,
     {"EXT_PRINT",
      6,
      37,
      11,
      40,
      {{1, 8, " Extract Files to Printer ", W},
       {2, 12, " ", W},
       {2, 14, "D: Default", BAR},
       {3, 12, V + " A: ASCII Mode", W},
       {4, 12, V + " B: Binary Mode", W},
       {6, 11, V + " LPT", W},
       {6, 22, V + " COM", W},
       {8, 3, V + " 1: Port #1", W},
       {8, 26, V + " 2: Port #2", W},
       {9, 3, V + " 3: Port #3", W},
       {9, 26, V + " 4: Port #4", W}}}},
    {unzip::DZTECH_COM,
     {"DZTECH_COM",
      7,
      14,
      13,
      53,
      {{1, 13, " View Technical Information ", W},
       {2, 13, " ", W},
       {2, 15, "D: Default", BAR},
       {4, 13, V + " B: Brief Display", W},
       {6, 5, "Sort Options:", LABEL},
       {7, 3, V + " P: Percentage Ratio", W},
       {7, 26, V + " N: Name", W},
       {7, 37, V + " S: Size", W},
       {8, 3, V + " E: Extension", W},
       {8, 26, V + " D: Date", W},
       {8, 37, V + " C: CRC Value", W},
       {10, 5, "Reverse Order:", LABEL},
       {11, 24, V + " Yes", W},
       {11, 35, V + " No", W}}}},
};

TEST(UnzipDialogWindows, AsTabled) {
    for (const auto& c : WINDOWS) {
        unzip_test::UnzipWorld t;
        t.p.unzipdlg.PRINT_MARKS = std::string(8, unzip_test::MARK);
        t.p.unzipdlg.TECH_MARKS = std::string(9, unzip_test::MARK);
        t.console.screen().clear({'.', 0x07});
        EXPECT_THROW(c.dialog(t.p), pc::OutOfKeys);
        testkit::expect_window(t.console.at_end, c.window, '.');
    }
}

} // namespace
