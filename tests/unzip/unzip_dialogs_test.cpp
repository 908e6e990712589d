/*
 * Drives the four unzip dialogs with scripted keys and checks what each leaves behind: the switch
 * text and the selected flag in its option entry, and the marks of the two dialogs that have
 * groups. Keys are queued first, then the dialog is called and reads them until it returns or the
 * queue is empty. Entries and marks live in the world's program, so a second call on the same
 * world starts from what the first one left. Some tests rely on that, while the table tests build
 * a new world for each case.
 */
#include "unzip/dialogs.h"

#include "pc/key_codes.h"
#include "tests/unzip/unzip_world.h"
#include "zip/menu/option_table.h"

#include <functional>

namespace {

using namespace unzip_test;
using namespace pc::key;

using DialogFn = void (*)(frame::Program&);

// Kept apart from the fixture so that a loop can make its own world for each case.
struct DialogWorld : UnzipWorld {
    // Runs a dialog to its end with the keys.
    void run(DialogFn dialog, const std::vector<Key>& keys) {
        // The keys are held in a vector and press takes an initializer list, so they go over one
        // at a time, in order.
        for (const Key& k : keys) press({k});
        dialog(p);
        // A key left over means the dialog ended sooner than the script expected; one too few
        // shows up as OutOfKeys.
        EXPECT_EQ(console.keys_left(), 0);
    }
    // Runs a dialog until the keys run out; the screen it showed then.
    const pc::TextScreen& open(DialogFn dialog, const std::vector<Key>& keys) {
        for (const Key& k : keys) press({k});
        EXPECT_THROW(dialog(p), pc::OutOfKeys);
        // The reference points into this world's console, and the next wait on an empty queue
        // overwrites the picture.
        return console.at_end;
    }
    frame::OptionEntry& entry(int n) { return p.opt.entry(n); }
};

struct UnzipDialog : ::testing::Test, DialogWorld {};

struct ChoiceCase {
    DialogFn dialog;
    int entry;
    std::vector<Key> keys;
    const char* fragment;
    int selected;
};

TEST_F(UnzipDialog, SingleChoicesSetTheirSwitch) {
    // A letter moves the bar and Enter takes the item. Ctrl-Enter has no effect in these menus: in
    // the third case the window stays open and P with Enter still gives -cm.
    const ChoiceCase cases[] = {
        {unzip::EXT_CON, 3, {"C", ENTER}, " -c", 1},
        {unzip::EXT_CON, 3, {"P", ENTER}, " -cm", 1},
        {unzip::EXT_CON, 3, {CTRL_ENTER, "P", ENTER}, " -cm", 1},
        {unzip::EXT_CON, 3, {ESC}, "", 0},
        {unzip::EXT_FILES, 5, {"N", ENTER}, " -en", 1},
        {unzip::EXT_FILES, 5, {"S", ENTER}, " -es", 1},
        {unzip::EXT_FILES, 5, {"P", ENTER}, " -ep", 1},
        {unzip::EXT_FILES, 5, {"E", ENTER}, " -ee", 1},
        {unzip::EXT_FILES, 5, {"D", ENTER}, " -ed", 1},
        {unzip::EXT_FILES, 5, {"C", ENTER}, " -ec", 1},
        {unzip::EXT_FILES, 5, {CTRL_ENTER, ESC}, "", 0},
    };
    for (const ChoiceCase& c : cases) {
        DialogWorld t;
        t.run(c.dialog, c.keys);
        EXPECT_EQ(t.entry(c.entry).FRAGMENT.str(), c.fragment) << c.fragment;
        EXPECT_EQ(t.entry(c.entry).SELECTED, c.selected) << c.fragment;
        // The current option is set even when Esc left the dialog with nothing chosen.
        EXPECT_EQ(t.p.CUR_OPTION, c.entry);
    }
}

TEST_F(UnzipDialog, ChosenAgainWhileOnSwitchesOffWithoutAWindow) {
    const std::pair<DialogFn, int> dialogs[] = {{unzip::EXT_CON, 3},
                                                {unzip::EXT_FILES, 5},
                                                {unzip::EXT_PRINT, 12},
                                                {unzip::DZTECH_COM, 16}};
    for (auto [dialog, n] : dialogs) {
        DialogWorld t;
        // None of the dialogs builds this text, so the test shows that whatever stands in the
        // entry is removed.
        t.entry(n).FRAGMENT = " -x";
        t.entry(n).SELECTED = 1;
        // With an empty queue, opening a window would end in OutOfKeys and fail the test.
        t.run(dialog, {}); // no key is read
        EXPECT_EQ(t.entry(n).FRAGMENT.str(), "");
        EXPECT_EQ(t.entry(n).SELECTED, 0);
    }
}

TEST_F(UnzipDialog, SingleChoiceWindowsStandInTheirPlaces) {
    // The two corners fix the size: columns 37 to 64 are 28 cells, rows 12 to 15 are 4.
    expect_cells(open(unzip::EXT_CON, {}), {{12, 37, "\xD5\xCD", 0x3F},
                                            {12, 41, " Extract to Console ", 0x3F},
                                            {14, 39, "P: Pause Between Screens", 0x3F},
                                            {15, 64, "\xBE", 0x3F}});
    DialogWorld t;
    // Items stand on every other row, from 13 for the first to 23 for the sixth.
    expect_cells(t.open(unzip::EXT_FILES, {}), {{12, 40, " Extract Files ", 0x3F},
                                                {15, 33, "S: Size", 0x3F},
                                                {23, 33, "C: CRC Value", 0x3F}});
}

// Marks of EXT_PRINT in table order: A, B, LPT, COM, ports 1 to 4.
struct PrintCase {
    const char* name;
    std::vector<Key> keys;
    const char* fragment;
    int selected;
    // One character per mark cell, + for set. The comparison is with the padded text, so the
    // pattern needs the full width: 8 cells for EXT_PRINT, 9 for DZTECH_COM.
    const char* marks;
};

TEST_F(UnzipDialog, PrinterGroupsBuildTheSwitch) {
    // Enter takes an item and moves on to the next group, Up goes back one group, and Ctrl-Enter
    // completes before the last group is answered. The switch grows with each answer: A gives -pa,
    // C makes it -pac and 1 makes it -pac1, which sets cells 1, 4 and 5. LPT adds no letter, so B,
    // L, 4 gives -pb4.
    const PrintCase cases[] = {
        {"D completes at once", {"D", ENTER}, " -p", 1, "........"},
        {"ASCII on the first serial port completes on the number",
         {"A", ENTER, "C", ENTER, "1", ENTER},
         " -pac1",
         1,
         "+..++..."},
        {"binary on the fourth parallel port",
         {"B", ENTER, "L", ENTER, "4", ENTER},
         " -pb4",
         1,
         ".++....+"},
        {"LPT after COM blanks the COM mark but keeps the c",
         {"A", ENTER, "C", ENTER, UP, "L", ENTER, CTRL_ENTER},
         " -pac",
         1,
         "+.+....."},
        {"COM twice takes the c back",
         {"A", ENTER, "C", ENTER, UP, "C", ENTER, CTRL_ENTER},
         " -pa",
         1,
         "+......."},
        {"a second mode drops what was built",
         {"A", ENTER, "C", ENTER, UP, UP, "B", ENTER, CTRL_ENTER},
         " -pb",
         1,
         ".+.+...."},
        {"Esc keeps the switch and the marks, the option off",
         {"A", ENTER, "C", ENTER, ESC},
         " -pac",
         0,
         "+..+...."},
    };
    for (const PrintCase& c : cases) {
        SCOPED_TRACE(c.name);
        DialogWorld t;
        t.run(unzip::EXT_PRINT, c.keys);
        EXPECT_EQ(t.entry(12).FRAGMENT.str(), c.fragment);
        // After Esc the flag is 0 while the text is still -pac, so one cannot be derived from the
        // other.
        EXPECT_EQ(t.entry(12).SELECTED, c.selected);
        EXPECT_EQ(t.p.unzipdlg.PRINT_MARKS.padded(), marks(c.marks));
    }
}

TEST_F(UnzipDialog, PrinterSwitchedOffBlanksOnlyThePortNumber) {
    run(unzip::EXT_PRINT, {"A", ENTER, "C", ENTER, "2", ENTER});
    // The option must be on here, or the next call would open a window instead of switching it
    // off.
    ASSERT_EQ(entry(12).FRAGMENT.str(), " -pac2");
    run(unzip::EXT_PRINT, {});
    EXPECT_EQ(entry(12).FRAGMENT.str(), "");
    EXPECT_EQ(entry(12).SELECTED, 0);
    // Cell 6, port 2, is blank again; A and COM stay marked.
    EXPECT_EQ(p.unzipdlg.PRINT_MARKS.padded(), marks("+..+...."));
}

TEST_F(UnzipDialog, PrinterWindowShowsItsGroupsAndMarks) {
    // Two answers leave the dialog waiting in the port group, so the marks of A and COM are
    // already drawn while B and LPT are blank.
    expect_cells(open(unzip::EXT_PRINT, {"A", ENTER, "C", ENTER}),
                 {
                     {6, 44, " Extract Files to Printer ", 0x3F},
                     {7, 50, "D: Default", 0x3F},
                     {8, 48, "\xFB", 0x3F},
                     {9, 48, " ", 0x3F},
                     {11, 47, " ", 0x3F},
                     {11, 49, "LPT", 0x3F},
                     {11, 58, "\xFB", 0x3F},
                     {11, 60, "COM", 0x3F},
                     {14, 64, "4: Port #4", 0x3F},
                     {15, 75, "\xBE", 0x3F},
                 });
}

// Marks of DZTECH_COM in table order: B; sorts P, N, S, E, D, C; reverse Yes, No.
TEST_F(UnzipDialog, TechnicalListingGroupsBuildTheSwitch) {
    // The same letter means different things by group: in B, N, N the first N sorts by name and
    // the second answers No. No adds nothing to the switch, Yes adds r. In the case with two
    // sorts, Up returns from the reverse group to the sorts, so D is appended after p and takes
    // over the mark.
    const PrintCase cases[] = {
        {"D completes at once", {"D", ENTER}, " -v", 1, "........."},
        {"brief by name, not reversed, completes on the answer",
         {"B", ENTER, "N", ENTER, "N", ENTER},
         " -vbn",
         1,
         "+.+.....+"},
        {"brief by size, reversed", {"B", ENTER, "S", ENTER, "Y", ENTER}, " -vbsr", 1, "+..+...+."},
        {"two sorts append two letters, only the last marked",
         {"B", ENTER, "P", ENTER, UP, "D", ENTER, "N", ENTER},
         " -vbpd",
         1,
         "+....+..+"},
        {"Esc keeps what was built", {"B", ENTER, "E", ENTER, ESC}, " -vbe", 0, "+...+...."},
    };
    for (const PrintCase& c : cases) {
        SCOPED_TRACE(c.name);
        DialogWorld t;
        t.run(unzip::DZTECH_COM, c.keys);
        EXPECT_EQ(t.entry(16).FRAGMENT.str(), c.fragment);
        EXPECT_EQ(t.entry(16).SELECTED, c.selected);
        EXPECT_EQ(t.p.unzipdlg.TECH_MARKS.padded(), marks(c.marks));
    }
}

TEST_F(UnzipDialog, TechnicalListingSwitchedOffKeepsTheBriefMark) {
    run(unzip::DZTECH_COM, {"B", ENTER, "S", ENTER, "Y", ENTER});
    // The option is on from the first call, so this one switches it off without reading a key.
    run(unzip::DZTECH_COM, {});
    EXPECT_EQ(entry(16).FRAGMENT.str(), "");
    EXPECT_EQ(p.unzipdlg.TECH_MARKS.padded(), marks("+........"));
}

// The reverse answer alone decides the r, also when the marks of an earlier listing survived
// a Clear while the switch went.
TEST_F(UnzipDialog, TechnicalListingReverseAnswerAfterAClearThatKeptTheYesMark) {
    const PrintCase cases[] = {
        {"yes reverses", {"B", ENTER, "N", ENTER, "Y", ENTER}, " -vbnr", 1, "+.+....+."},
        {"no does not", {"B", ENTER, "N", ENTER, "N", ENTER}, " -vbn", 1, "+.+.....+"},
    };
    for (const PrintCase& c : cases) {
        SCOPED_TRACE(c.name);
        DialogWorld t;
        t.run(unzip::DZTECH_COM, {"B", ENTER, "N", ENTER, "Y", ENTER});
        // With the option still on, the next call would switch it off and leave its three keys
        // unread.
        zip::CLEAR_OPTIONS(t.p, zip::Side::Unzip); // the table goes, the marks stay
        // The case means something only if the Yes mark is still set when the second listing
        // starts.
        ASSERT_EQ(t.p.unzipdlg.TECH_MARKS.padded(), marks("+.+....+."));
        t.run(unzip::DZTECH_COM, c.keys);
        EXPECT_EQ(t.entry(16).FRAGMENT.str(), c.fragment);
        EXPECT_EQ(t.p.unzipdlg.TECH_MARKS.padded(), marks(c.marks));
    }
}

TEST_F(UnzipDialog, TechnicalListingWindowShowsItsLabels) {
    // One answer puts the bar on the first sort, hence 0x70 there. The two headings have their own
    // colour, 0x3E.
    expect_cells(open(unzip::DZTECH_COM, {"B", ENTER}),
                 {
                     {7, 26, " View Technical Information ", 0x3F},
                     {10, 26, "\xFB", 0x3F},
                     {10, 28, "B: Brief Display", 0x3F},
                     {12, 18, "Sort Options:", 0x3E},
                     {13, 18, "P: Percentage Ratio", 0x70}, // under the bar
                     {14, 52, "C: CRC Value", 0x3F},
                     {16, 18, "Reverse Order:", 0x3E},
                     {17, 39, "Yes", 0x3F},
                     {17, 50, "No", 0x3F},
                 });
}

} // namespace
