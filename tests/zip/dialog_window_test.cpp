// Every zip option dialog's window as the user meets it: place, size, frame and shadow,
// title, items, entries, marks, labels and legends, each at its row and column in its colour.
#include "pc/key_codes.h"
#include "tests/testkit/dialog_window.h"
#include "tests/zip/zip_test_kit.h"
#include "zip/menu/dialogs.h"
#include "zip/menu/option_table.h"

#include <functional>
#include <string>

namespace {

using testkit::DialogWindow;
using testkit::WindowCell;

// These are text mode attributes, background in the high digit and foreground in the low one: 0x3F
// is white on cyan and 0x70 black on light grey.
constexpr int W = 0x3F, BAR = 0x70, PRESS = 0x35, LABEL = 0x3E;
// The mark is kept as a string, not a character, so that it can be joined with an item's text in
// the tables.
const std::string V(1, ziptest::CHECK);
// An empty entry shows as blanks, so just its colour sets it apart. The tables also check the cell
// right after it: a 40 character entry from column 3 ends at 42, and column 43 must be back in the
// window's colour.
const std::string BLANK40(40, ' '), BLANK50(50, ' ');

// The window holds a name, the top row and left column, the height and width, and then its cells
// as row, column, text and colour. Cells count from 1 inside the window. A place of 0, 0 marks a
// window that the engine positions itself. The height takes in one row below the frame: TECH_COM
// has 18, while its bottom border is in row 17.
struct WindowCase {
    void (*dialog)(frame::Program&);
    DialogWindow window;
};

// Entry windows: the first entry is being edited, so it shows in the bar colour.
const WindowCase ENTRY_WINDOWS[] = {
    {zip::TEMP_PATH,
     {"TEMP_PATH",
      0,
      0,
      4,
      45,
      {{1, 13, " Temporary File Path ", W}, {2, 3, BLANK40, BAR}, {2, 43, " ", W}}}},
    {zip::ENC_FILE,
     {"ENC_FILE",
      15,
      19,
      4,
      45,
      {{1, 18, " Password ", W}, {2, 3, BLANK40, BAR}, {2, 43, " ", W}}}},
    {zip::EXCL_FILES,
     {"EXCL_FILES",
      14,
      14,
      5,
      55,
      {{1, 21, " Exclude Files ", W},
       {2, 3, BLANK50, BAR},
       {2, 53, " ", W},
       {3, 2, " " + BLANK50 + " ", W}}}},
    {zip::ZIP_NME,
     {"ZIP_NME",
      16,
      19,
      4,
      45,
      {{1, 16, " Zip File Name ", W}, {2, 3, BLANK40, BAR}, {2, 43, " ", W}}}},
    {zip::FILE_NME,
     {"FILE_NME",
      14,
      14,
      5,
      55,
      {{1, 18, " Files to be Zipped  ", W},
       {2, 3, BLANK50, BAR},
       {2, 53, " ", W},
       {3, 3, BLANK50, W}}}},
    {zip::VOL_LABEL,
     {"VOL_LABEL",
      0,
      0,
      4,
      17,
      {{1, 3, " Disk Drive ", W}, {2, 2, "  Drive   ", W}, {2, 12, " ", BAR}, {2, 13, " ", W}}}},
    {zip::SPEC_DATE,
     {"SPEC_DATE",
      0,
      0,
      4,
      21,
      {{1, 3, " Specified Date ", W}, {2, 7, " 5/06/93", BAR}, {2, 6, " ", W}, {2, 15, " ", W}}}},
};

// Menu windows: the bar on the first item of the first menu. The multi-choice ones are
// opened with every mark set, so each mark shows in its cell and items without one show none.
const WindowCase MENU_WINDOWS[] = {
    {zip::MOVE_FILES,
     {"MOVE_FILES",
      12,
      23,
      8,
      35,
      {{1, 11, " Type of Move ", W},
       {2, 3, "M: Complete Move", BAR},
       {4, 3, "U: Move While Updating Files", W},
       {6, 3, "F: Move While Freshening Files", W}}}},
    {zip::COMP_METHOD,
     {"COMP_METHOD",
      15,
      31,
      10,
      41,
      {{1, 11, " Compression Method ", W},
       {2, 3, "I: Imploding Method", BAR},
       {4, 3, "S: Shrinking Method", W},
       {6, 3, "A: Implode on Ascii/Shrink on Binary", W},
       {8, 3, "B: Implode on Binary/Shrink on Ascii", W}}}},
    {zip::ANSI_COM,
     {"ANSI_COM",
      13,
      27,
      5,
      20,
      {{1, 3, " Ansi Comments ", W}, {2, 6, "E: Enable", BAR}, {3, 6, "D: Disable", W}}}},
    {zip::TMDT_LATEST,
     {"TMDT_LATEST",
      11,
      21,
      5,
      24,
      {{1, 5, " Zip File Date ", W},
       {2, 3, "L: Latest File Date", BAR},
       {3, 3, "C: Current Date", W}}}},
    {zip::ORIG_DATE,
     {"ORIG_DATE",
      20,
      41,
      5,
      26,
      {{1, 6, " Zip File Date ", W},
       {2, 3, "K: Keep Zip File Date", BAR},
       {3, 3, "C: Current Date", W}}}},
    {zip::FILE_COM,
     {"FILE_COM",
      13,
      39,
      5,
      30,
      {{1, 6, " Edit File Comments ", W},
       {2, 3, "E: Existing File Comments", BAR},
       {3, 3, "N: New File Comments", W}}}},
    {zip::REC_PATH,
     {"REC_PATH",
      12,
      11,
      5,
      36,
      {{1, 7, " Relative Path Storage ", W},
       {2, 3, "R: Paths Recursed Into", BAR},
       {3, 3, "S: Paths Specified and Recursed", W}}}},
    {zip::MASK_UNMASK,
     {"MASK_UNMASK",
      11,
      13,
      7,
      45,
      {{1, 12, " Mask File Attributes ", W},
       {2, 17, "M: MASK", BAR},
       {3, 17, "D: Do Not Mask", W},
       {5, 5, "H: Hidden", W},
       {5, 18, "S: System", W},
       {5, 31, "R: Read-only", W},
       {2, 15, V, W},
       {3, 15, V, W},
       {5, 3, V, W},
       {5, 16, V, W},
       {5, 29, V, W},
       {6, 22, " Press ", PRESS},
       {6, 29, "CNTRL-ENTER ", PRESS}}}},
    {zip::HID_SYS,
     {"HID_SYS",
      7,
      8,
      7,
      38,
      {{1, 7, " Hidden or System Files ", W},
       {2, 5, "Y: Include Hid/Sys Files", BAR},
       {3, 5, "N: Do Not Include Hid/Sys Files", W},
       {5, 8, "H: Hidden", W},
       {5, 24, "S: System", W},
       {2, 3, V, W},
       {3, 3, V, W},
       {5, 6, V, W},
       {5, 22, V, W},
       {6, 16, " Press ", PRESS},
       {6, 23, "CNTRL-ENTER ", PRESS}}}},
    {zip::TECH_COM,
     {"TECH_COM",
      0,
      0,
      18,
      53,
      {{1, 13, " View Technical Information ", W},
       {2, 13, " ", W},
       {2, 15, "D: Default", BAR},
       {4, 13, V + " B: Brief Display", W},
       {6, 13, V + " A: Additional Information", W},
       {8, 5, "Sort Options:", LABEL},
       {9, 3, V + " O: Original Order", W},
       {9, 26, V + " N: Name", W},
       {9, 37, V + " E: Extension", W},
       {10, 3, V + " P: Percentage Ratio", W},
       {10, 26, V + " S: Size", W},
       {10, 37, V + " D: Date", W},
       {12, 5, "Reverse Order:", LABEL},
       {13, 24, V + " Yes", W},
       {13, 35, V + " No", W},
       {15, 5, "Display Comments:", LABEL},
       {16, 24, "  Yes", W},
       {16, 35, "  No", W}}}},
};

struct DialogWindows : ziptest::ZipTest {
    // The tables hold the zip side's wording, such as the title of FILE_NME, so the menu has to be
    // entered for that side first.
    void SetUp() override { zip::ENTER_MENU(p, zip::Side::Zip); }
    void expect(const WindowCase& c) {
        // The screen is filled with dots before each dialog, so a cell the window leaves alone can
        // be told from one it paints, blanks included. It also removes what the case before left
        // behind.
        p.console.screen().clear({'.', 0x07});
        // One Esc is enough: the dialog draws itself, waits for this key and closes with its
        // option off.
        keys({pc::key::ESC});
        c.dialog(p);
        // The screen is taken as it stood while the dialog waited for Esc, since the window need
        // not be there after the call. The dot is passed on as the expected background around it.
        testkit::expect_window(before_last_key(), c.window, '.');
    }
};

TEST_F(DialogWindows, EntryWindowsAsTabled) {
    // A fixed date is given because the entry would otherwise start with today's and the table
    // could not name its text. The form without slashes is set to the same day.
    p.zipdlg.DATE_TEXT = " 5/06/93";
    p.zipdlg.SPEC_DATE_TEXT = " 50693";
    for (const auto& c : ENTRY_WINDOWS) expect(c);
}

TEST_F(DialogWindows, MenuWindowsAsTabled) {
    auto& m = p.zipdlg;
    // These are gathered by address because they are spread over four arrays of different use, and
    // the loop has to change the marks themselves, not copies of them.
    for (frame::Mark* mark : {&m.MASK_MARK[0], &m.MASK_MARK[1], &m.ATTRIBUTE_MARK[0],
                              &m.ATTRIBUTE_MARK[1], &m.ATTRIBUTE_MARK[2], &m.INCLUDE_MARK[0],
                              &m.INCLUDE_MARK[1], &m.HID_SYS_MARK[0], &m.HID_SYS_MARK[1]})
        *mark = V;
    // The remaining three arrays are set whole. The default listing and the two answers on
    // comments have no mark to set, so the table expects blanks in front of them even with
    // everything else marked.
    for (auto& mark : m.DISPLAY_MARK) mark = V;
    for (auto& mark : m.SORT_MARK) mark = V;
    for (auto& mark : m.REVERSE_MARK) mark = V;
    // The marks are set once for the whole table, as opening a dialog and leaving it with Esc does
    // not change them.
    for (const auto& c : MENU_WINDOWS) expect(c);
}

} // namespace
