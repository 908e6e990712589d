// The single-choice dialogs and the protocol they share with every option dialog.
#include "pc/key_codes.h"
#include "tests/zip/zip_test_kit.h"
#include "zip/menu/dialogs.h"

#include <cstring>
#include <vector>

namespace {

using namespace pc::key;
using ziptest::attr;
using ziptest::text;

using Dialog = void (*)(frame::Program&);

// The entry number is where the dialog stores its result. Several rows share one, such as 14 for
// the three kinds of move.
struct ChoiceCase {
    const char* name;
    Dialog dialog;
    int entry;
    char letter;
    const char* fragment;
};

// Case counts in the fragments: -c and -C, like -p and -P, are different choices of one dialog. A
// trailing minus is likewise part of the expected text, as in -q and -q-.
const ChoiceCase CHOICES[] = {
    {"complete move", zip::MOVE_FILES, 14, 'M', " -m"},
    {"move while updating", zip::MOVE_FILES, 14, 'U', " -mu"},
    {"move while freshening", zip::MOVE_FILES, 14, 'F', " -mf"},
    {"imploding", zip::COMP_METHOD, 7, 'I', " -ei"},
    {"shrinking", zip::COMP_METHOD, 7, 'S', " -es"},
    {"implode ascii, shrink binary", zip::COMP_METHOD, 7, 'A', " -ea"},
    {"implode binary, shrink ascii", zip::COMP_METHOD, 7, 'B', " -eb"},
    {"ansi comments on", zip::ANSI_COM, 17, 'E', " -q"},
    {"ansi comments off", zip::ANSI_COM, 17, 'D', " -q-"},
    {"archive dated as its latest file", zip::TMDT_LATEST, 15, 'L', " -o"},
    {"archive dated now", zip::TMDT_LATEST, 15, 'C', " -o-"},
    {"archive keeps its date", zip::ORIG_DATE, 12, 'K', " -k"},
    {"archive date not kept", zip::ORIG_DATE, 12, 'C', " -k-"},
    {"existing file comments", zip::FILE_COM, 5, 'E', " -c"},
    {"new file comments", zip::FILE_COM, 5, 'N', " -C"},
    {"paths recursed into", zip::REC_PATH, 16, 'R', " -p"},
    {"paths specified and recursed", zip::REC_PATH, 16, 'S', " -P"},
};

struct Choices : ziptest::ZipTest {};

TEST_F(Choices, ALetterAndEnterSetTheSwitchAndComplete) {
    for (const auto& c : CHOICES) {
        SCOPED_TRACE(c.name);
        // The fixture's program lasts through the whole table. Without this reset the second
        // MOVE_FILES row would find option 14 on, switch it off and leave its keys unread.
        entry(c.entry) = {};
        keys({c.letter, ENTER});
        c.dialog(p);
        EXPECT_EQ(fragment(c.entry), c.fragment);
        EXPECT_EQ(entry(c.entry).SELECTED, 1);
        EXPECT_EQ(p.CUR_OPTION, c.entry);
        EXPECT_EQ(console.keys_left(), 0);
    }
}

TEST_F(Choices, ChosenAgainWhileOnSwitchesOffWithoutAWindow) {
    keys({'A', ENTER});
    zip::COMP_METHOD(p);
    // Taken after the first call, so that any wait for a key in the second call would raise the
    // count.
    const int awaited = console.keys_awaited();
    zip::COMP_METHOD(p);
    EXPECT_EQ(fragment(7), "");
    EXPECT_EQ(entry(7).SELECTED, 0);
    EXPECT_EQ(console.keys_awaited(), awaited) << "no window asked for a key";
    // Enter alone takes the first item, so the reopened window starts there and not on the A
    // chosen earlier.
    keys({ENTER});
    zip::COMP_METHOD(p);
    EXPECT_EQ(fragment(7), " -ei") << "once more opens the window again";
}

TEST_F(Choices, EscLeavesTheOptionOffAndItsFragmentEmpty) {
    // The letter moves the bar without choosing, so nothing has been stored when Esc arrives.
    keys({'U', ESC});
    zip::MOVE_FILES(p);
    EXPECT_EQ(entry(14).SELECTED, 0);
    EXPECT_EQ(fragment(14), "");
}

TEST_F(Choices, CtrlEnterDoesNothingAndTheBarStays) {
    // Were Ctrl-Enter to complete the dialog, Enter would stay unread; were it to move the bar,
    // the fragment would not be -mu.
    keys({'U', CTRL_ENTER, ENTER});
    zip::MOVE_FILES(p);
    EXPECT_EQ(fragment(14), " -mu");
    // Before Enter the bar is still on U (row 4 of the window at 12, 23).
    const auto& s = console.before_key(2);
    // Items take every other row, so M is on 13 and U on 15; 0x70 is the bar and 0x3F an item
    // without it.
    EXPECT_EQ(attr(s, 15, 25), 0x70);
    EXPECT_EQ(attr(s, 13, 25), 0x3F);
}

// Up on the first field backs out into nothing: the input goes on there, in every kind of
// dialog, and the keys after it still count.
TEST_F(Choices, UpOnTheFirstFieldStaysInTheDialog) {
    struct Case {
        const char* name;
        Dialog dialog;
        int entry;
        std::vector<int> keys;
        const char* fragment;
    };
    // Each kind needs its own ending: Enter completes the menu and the text entry, whose typed X
    // ends up in the fragment, while the groups need Ctrl-Enter after their answer. The three rows
    // use different entries, so no reset is needed between them.
    const Case cases[] = {
        {"menu", zip::MOVE_FILES, 14, {UP, 'U', ENTER}, " -mu"},
        {"entry", zip::TEMP_PATH, 4, {UP, 'X', ENTER}, " -bX"},
        {"groups", zip::HID_SYS, 23, {UP, 'N', ENTER, CTRL_ENTER}, " -W"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int k : c.keys) keys({k});
        c.dialog(p);
        EXPECT_EQ(fragment(c.entry), c.fragment);
        EXPECT_EQ(entry(c.entry).SELECTED, 1);
        EXPECT_EQ(console.keys_left(), 0);
    }
}

TEST_F(Choices, TheMoveWindowAsDrawn) {
    // Dots are laid down before the window opens, so the checks below can tell untouched cells
    // from drawn ones, and later that the covered cells came back.
    p.console.screen().clear({'.', 0x07});
    keys({ESC});
    zip::MOVE_FILES(p);
    const auto& s = console.before_key(0);
    // Frame of 7 x 34 at 12, 23 with its shadow in the size's last column and row.
    EXPECT_EQ(text(s, 12, 23, 1), "\xD5");
    // The title starts ten columns in from the left edge at 23.
    EXPECT_EQ(text(s, 12, 33, 14), " Type of Move ");
    EXPECT_EQ(text(s, 12, 56, 1), "\xB8");
    EXPECT_EQ(text(s, 18, 23, 1), "\xD4");
    EXPECT_EQ(attr(s, 12, 23), 0x3F);
    // The frame ends at column 56 and row 18, so the shadow falls on column 57 and row 19.
    EXPECT_EQ(attr(s, 13, 57), 0x00);
    EXPECT_EQ(attr(s, 19, 25), 0x00);
    EXPECT_EQ(text(s, 19, 24, 1), ".") << "the shadow starts at the third column";
    EXPECT_EQ(text(s, 12, 57, 1), ".") << "and on the second row";
    EXPECT_EQ(text(s, 13, 25, 16), "M: Complete Move");
    EXPECT_EQ(attr(s, 13, 25), 0x70);
    EXPECT_EQ(text(s, 15, 25, 28), "U: Move While Updating Files");
    EXPECT_EQ(attr(s, 15, 25), 0x3F);
    EXPECT_EQ(text(s, 17, 25, 30), "F: Move While Freshening Files");
    // Closed, it gives back what it covered.
    EXPECT_EQ(text(console.screen(), 12, 23, 1), ".");
}

// Where each single-choice window sits, and its title.
TEST_F(Choices, WindowsSitWhereTheyAreTabled) {
    struct Place {
        Dialog dialog;
        // The title column counts from 1 within the window, so the screen column is col +
        // title_col - 1: for COMP_METHOD 31 + 11 - 1 = 41.
        int row, col, title_col;
        const char* title;
    };
    const Place places[] = {
        {zip::COMP_METHOD, 15, 31, 11, " Compression Method "},
        {zip::ANSI_COM, 13, 27, 3, " Ansi Comments "},
        {zip::TMDT_LATEST, 11, 21, 5, " Zip File Date "},
        {zip::ORIG_DATE, 20, 41, 6, " Zip File Date "},
        {zip::FILE_COM, 13, 39, 6, " Edit File Comments "},
        {zip::REC_PATH, 12, 11, 7, " Relative Path Storage "},
    };
    for (const auto& pl : places) {
        SCOPED_TRACE(pl.title);
        // Esc ends the dialog and leaves its option off, which lets ANSI_COM open a window a
        // second time below.
        keys({ESC});
        pl.dialog(p);
        // All the dialogs run on one console, so the picture wanted is the one before the latest
        // key, not before the first.
        const auto& s = before_last_key();
        EXPECT_EQ(text(s, pl.row, pl.col, 1), "\xD5");
        EXPECT_EQ(text(s, pl.row, pl.col + pl.title_col - 1, static_cast<int>(strlen(pl.title))),
                  pl.title);
    }
    // ANSI_COM's items stand in column 6.
    keys({ESC});
    zip::ANSI_COM(p);
    // Row 14 is the first below the frame's top at 13, and column 6 of a window at 27 is screen
    // column 32.
    EXPECT_EQ(text(before_last_key(), 14, 32, 9), "E: Enable");
}

} // namespace
