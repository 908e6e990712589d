// The dialogs that build one switch from several groups of choices.
#include "pc/key_codes.h"
#include "tests/zip/zip_test_kit.h"
#include "zip/menu/dialogs.h"
#include "zip/menu/option_table.h"

#include <cstring>
#include <string>

namespace {

using namespace pc::key;
using ziptest::CHECK;
using ziptest::text;

struct MultiChoices : ziptest::ZipTest {
    // Entering the menu sets the entry numbers the dialogs depend on, such as 11 for the mask
    // switch.
    void SetUp() override { zip::ENTER_MENU(p, zip::Side::Zip); }
    // These texts count their characters from 1, so this is the first character of the mark.
    char mark(const frame::Mark& m) const { return m.at(1); }
};

// The fragment and the selected flag are expected separately, because Esc leaves a built fragment
// standing with the flag at 0.
struct KeysCase {
    const char* name;
    void (*dialog)(frame::Program&);
    int entry;
    std::vector<int> keys;
    const char* fragment;
    std::uint8_t selected;
};

TEST_F(MultiChoices, GroupRulesBuildTheSwitch) {
    // A base letter starts the switch and later choices change its tail: M, H and R give " -jhr",
    // and a second H takes the h out again. The last two groups of TECH_COM take a yes or no,
    // where yes adds r and then c; its last answer closes the dialog without Ctrl-Enter.
    const KeysCase cases[] = {
        {"mask hidden and read-only",
         zip::MASK_UNMASK,
         11,
         {'M', ENTER, 'H', ENTER, 'R', ENTER, CTRL_ENTER},
         " -jhr",
         1},
        {"hidden toggled off again",
         zip::MASK_UNMASK,
         11,
         {'M', ENTER, 'H', ENTER, 'R', ENTER, 'H', ENTER, CTRL_ENTER},
         " -jr",
         1},
        {"esc keeps what was built", zip::HID_SYS, 23, {'Y', ENTER, 'H', ENTER, ESC}, " -wh", 0},
        {"default listing finishes at once", zip::TECH_COM, 22, {'D', ENTER}, " -v", 1},
        {"brief by size reversed with comments",
         zip::TECH_COM,
         22,
         {'B', ENTER, 'S', ENTER, 'Y', ENTER, 'Y', ENTER},
         " -vbsrc",
         1},
        {"comments no finishes without c",
         zip::TECH_COM,
         22,
         {'A', ENTER, 'O', ENTER, 'N', ENTER, 'N', ENTER},
         " -vto",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both resets matter: an entry still selected would make the call switch it off instead of
        // opening the dialog, and marks kept from the case before would change what a toggle does.
        entry(c.entry) = {};
        p.zipdlg = {};
        for (int k : c.keys) keys({k});
        c.dialog(p);
        EXPECT_EQ(fragment(c.entry), c.fragment);
        EXPECT_EQ(entry(c.entry).SELECTED, c.selected);
        // Leftover keys would mean that the dialog closed sooner than the case says.
        EXPECT_EQ(console.keys_left(), 0);
    }
}

TEST_F(MultiChoices, AnUnselectedFragmentLeftByEscStillReachesTheCommand) {
    keys({'Y', ENTER, 'H', ENTER, ESC});
    zip::HID_SYS(p);
    zip::COMPOSE_COMMAND(p, zip::Side::Zip);
    // The command is composed from the fragments without regard to the selected flag, while the
    // mark beside the menu item follows the flag. That is why the switch is in the command with no
    // mark shown.
    EXPECT_EQ(p.CMD_LINE, "PKZIP -^ -wh");
    EXPECT_EQ(p.opt.MARK[23], ' ');
    // Opened again, the switch goes on from there.
    keys({CTRL_ENTER});
    // After Esc the flag is 0, so this call opens the dialog rather than switching the option off,
    // and the fragment is taken up as it was left.
    zip::HID_SYS(p);
    EXPECT_EQ(fragment(23), " -wh");
    EXPECT_EQ(entry(23).SELECTED, 1);
}

TEST_F(MultiChoices, ANewBaseDropsTheLettersButNotTheirMarks) {
    auto& m = p.zipdlg;
    // M and H build " -jh", then Up goes back to the first group and D replaces it all with " -J".
    // The mark of H is still set, so the next H counts as switching off: it blanks the mark and
    // finds no h to remove.
    keys({'M', ENTER, 'H', ENTER, UP, 'D', ENTER});
    keys({'H', ENTER, CTRL_ENTER});
    zip::MASK_UNMASK(p);
    EXPECT_EQ(fragment(11), " -J");
    EXPECT_EQ(mark(m.MASK_MARK[0]), ' ');
    EXPECT_EQ(mark(m.MASK_MARK[1]), CHECK);
    EXPECT_EQ(mark(m.ATTRIBUTE_MARK[0]), ' ') << "H blanked its mark, the switch unchanged";
    // Before that last H the mark was still set, on screen at (15, 15) of the window at 11, 13.
    const auto& s = console.before_key(7);
    // The screen is the one before key 7, counted from 0, which is that second H: the seven keys
    // up to D's Enter are 0 to 6.
    EXPECT_EQ(text(s, 15, 15, 1), std::string(1, CHECK));
    EXPECT_EQ(text(s, 12, 27, 1), " ") << "the M mark went with D";
    EXPECT_EQ(text(s, 13, 27, 1), std::string(1, CHECK));
}

TEST_F(MultiChoices, SortChoicesAppendButMarkOnlyTheLast) {
    auto& m = p.zipdlg;
    // N moves on past the sort group, and Up returns to it for E. Both letters stay in the switch,
    // n before e, but the group keeps a single mark.
    keys({'B', ENTER, 'N', ENTER, UP, 'E', ENTER, CTRL_ENTER});
    zip::TECH_COM(p);
    EXPECT_EQ(fragment(22), " -vbne");
    EXPECT_EQ(mark(m.SORT_MARK[1]), ' ');
    EXPECT_EQ(mark(m.SORT_MARK[2]), CHECK);
    EXPECT_EQ(mark(m.DISPLAY_MARK[0]), CHECK);
}

// The reverse answer and the r agree however often it is given and whatever marks were kept.
TEST_F(MultiChoices, ReverseAnswerDecidesTheLetter) {
    // The expected marks are given for yes and no apart, since one answer has to blank the other's
    // mark.
    struct Case {
        const char* name;
        bool after_clear; // an earlier reversed listing, then the menu's Clear
        std::vector<int> keys;
        const char* fragment;
        char yes, no;
    };
    // Up steps back to the reverse group to answer it again. The r must be set by the answer and
    // not toggled by it: a second yes still gives one r, and a no after a yes takes it out.
    const Case cases[] = {
        {"yes twice",
         false,
         {'B', ENTER, 'S', ENTER, 'Y', ENTER, UP, 'Y', ENTER, 'N', ENTER},
         " -vbsr",
         CHECK,
         ' '},
        {"yes, then no",
         false,
         {'B', ENTER, 'S', ENTER, 'Y', ENTER, UP, 'N', ENTER, 'N', ENTER},
         " -vbs",
         ' ',
         CHECK},
        {"yes kept through a clear",
         true,
         {'B', ENTER, 'S', ENTER, 'Y', ENTER, 'N', ENTER},
         " -vbsr",
         CHECK,
         ' '},
        {"no after a kept yes",
         true,
         {'B', ENTER, 'S', ENTER, 'N', ENTER, 'N', ENTER},
         " -vbs",
         ' ',
         CHECK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        entry(22) = {};
        p.zipdlg = {};
        if (c.after_clear) {
            // This earlier run leaves the yes mark set. Clearing the table then resets the
            // selected flag, so the next call opens the dialog again, with an empty switch but a
            // kept mark.
            keys({'B', ENTER, 'S', ENTER, 'Y', ENTER, 'N', ENTER});
            zip::TECH_COM(p);
            zip::CLEAR_OPTIONS(p, zip::Side::Zip);
            ASSERT_EQ(mark(p.zipdlg.REVERSE_MARK[0]), CHECK) << "the table went, the marks stayed";
        }
        for (int k : c.keys) keys({k});
        zip::TECH_COM(p);
        EXPECT_EQ(fragment(22), c.fragment);
        EXPECT_EQ(entry(22).SELECTED, 1);
        EXPECT_EQ(mark(p.zipdlg.REVERSE_MARK[0]), c.yes);
        EXPECT_EQ(mark(p.zipdlg.REVERSE_MARK[1]), c.no);
        EXPECT_EQ(console.keys_left(), 0);
    }
}

// D has no mark of its own, but as the display's base it takes the kept B or A mark away.
TEST_F(MultiChoices, DefaultListingBlanksTheOtherDisplayMarks) {
    auto& m = p.zipdlg;
    // Esc leaves A's mark behind and the option off, so the next call opens with that mark still
    // set.
    keys({'A', ENTER, ESC});
    zip::TECH_COM(p);
    ASSERT_EQ(mark(m.DISPLAY_MARK[1]), CHECK);
    keys({'D', ENTER});
    zip::TECH_COM(p);
    EXPECT_EQ(fragment(22), " -v");
    EXPECT_EQ(mark(m.DISPLAY_MARK[0]), ' ');
    EXPECT_EQ(mark(m.DISPLAY_MARK[1]), ' ');
}

TEST_F(MultiChoices, SwitchingOffBlanksOnlyTheDialogsListedMarks) {
    auto& m = p.zipdlg;
    // The first call selects the option and the second, with no keys, switches it off. The
    // attribute marks are blanked then, but the mark of the M or D choice is kept.
    keys({'M', ENTER, 'S', ENTER, CTRL_ENTER});
    zip::MASK_UNMASK(p);
    zip::MASK_UNMASK(p);
    EXPECT_EQ(entry(11).SELECTED, 0);
    EXPECT_EQ(fragment(11), "");
    EXPECT_EQ(mark(m.ATTRIBUTE_MARK[1]), ' ');
    EXPECT_EQ(mark(m.MASK_MARK[0]), CHECK);

    keys({'B', ENTER, 'D', ENTER, 'Y', ENTER, 'N', ENTER});
    zip::TECH_COM(p);
    zip::TECH_COM(p);
    // Index 5 is the date: the sort marks run in the order O, N, E, P, S, D.
    EXPECT_EQ(mark(m.SORT_MARK[5]), ' ');
    EXPECT_EQ(mark(m.REVERSE_MARK[0]), ' ');
    EXPECT_EQ(mark(m.DISPLAY_MARK[0]), CHECK) << "the display marks stay";
}

TEST_F(MultiChoices, MarksOutliveTheDialogAndAClear) {
    keys({'Y', ENTER, 'S', ENTER, CTRL_ENTER});
    zip::HID_SYS(p);
    zip::CLEAR_OPTIONS(p, zip::Side::Zip);
    // Esc adds nothing of its own, so what the screen shows was there when the dialog opened. The
    // marks alone do not bring the switch back.
    keys({ESC});
    zip::HID_SYS(p);
    const auto& s = before_last_key();
    // The window at 7, 8: Y's mark at (2, 3), S's at (5, 22); the fragment started empty.
    EXPECT_EQ(text(s, 8, 10, 1), std::string(1, CHECK));
    EXPECT_EQ(text(s, 11, 29, 1), std::string(1, CHECK));
    EXPECT_EQ(fragment(23), "");
}

TEST_F(MultiChoices, TheWindowsAsDrawn) {
    // Each dialog is left with Esc, which is enough to have its window drawn and changes no
    // choice.
    keys({ESC});
    zip::MASK_UNMASK(p);
    auto s = before_last_key();
    EXPECT_EQ(text(s, 11, 24, 22), " Mask File Attributes ");
    EXPECT_EQ(text(s, 16, 34, 19), " Press CNTRL-ENTER ");
    // The legend lies on the window's bottom border, so its own colour is checked besides its
    // text.
    EXPECT_EQ(ziptest::attr(s, 16, 34), 0x35);
    EXPECT_EQ(text(s, 12, 29, 7), "M: MASK");
    EXPECT_EQ(text(s, 15, 43, 12), "R: Read-only");

    keys({ESC});
    zip::HID_SYS(p);
    s = before_last_key();
    EXPECT_EQ(text(s, 12, 23, 19), " Press CNTRL-ENTER ");

    keys({ESC});
    zip::TECH_COM(p);
    s = before_last_key();
    // Placed by the engine; find it by its title.
    int top = 0, left = 0;
    // The break leaves just the column loop, so the test of top ends the row loop as well.
    for (int r = 1; r <= 25 && top == 0; ++r)
        for (int c = 1; c <= 80; ++c)
            if (text(s, r, c, 28) == " View Technical Information ") {
                top = r;
                // The title starts at window column 13, so the window's left edge is 12 columns
                // before it.
                left = c - 12;
                break;
            }
    ASSERT_NE(top, 0);
    EXPECT_EQ(text(s, top + 7, left + 4, 13), "Sort Options:");
    EXPECT_EQ(ziptest::attr(s, top + 7, left + 4), 0x3E);
    EXPECT_EQ(text(s, top + 14, left + 4, 17), "Display Comments:");
    EXPECT_EQ(text(s, top + 9, left + 38, 7), "D: Date");
    // 0xD4 is the lower left corner in code page 437; finding it 16 rows below the top proves the
    // height.
    EXPECT_EQ(text(s, top + 16, left, 1), "\xD4") << "frame of 17 rows";
}

} // namespace
