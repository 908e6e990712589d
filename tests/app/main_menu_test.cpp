// The main background screen and the main menu window, cell by cell.
#include "app/start_up.h"

#include "os/services.h"
#include "pc/key_codes.h"
#include "tests/settings/program_fixture.h"
#include "tests/testkit/screen_picture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace pc::key;

// Gives every test a stored settings record and a command line with nothing but the program's
// name, so that start-up goes to the main menu and not to the first-run setup. A test that needs
// other settings stores its own record over this one before it calls run.
class MainMenu : public testkit::ProgramTest {
  protected:
    void SetUp() override {
        settings::ConfigRecord r;
        r.SAV_PTH = "C:\\WORK\\";
        store("c/WORK/QIXCFG.DAT", r);
        char name[] = "qixer";
        char* argv[] = {name};
        os::set_command_line(1, argv, 1);
    }
};

// The background as drawn by start-up.
pc::Cell background(int row, int col) {
    const pc::Cell shade{0xB0, 0x01};
    if (row == 25) return {' ', 0x07};
    // The version panel is 3 rows by 48 columns, blank apart from the text in its top row.
    if (row >= 20 && row <= 22 && col >= 17 && col <= 64) {
        const std::string version = "Version 2.0";
        // The text has 11 characters, so columns 36 to 46 map to indexes 0 to 10; column 40, for
        // instance, shows version[4], the "i".
        if (row == 20 && col >= 36 && col <= 46)
            return {static_cast<std::uint8_t>(version[col - 36]), 0x07};
        return {' ', 0x07};
    }
    return shade;
}

TEST_F(MainMenu, WindowOverTheShadedBackground) {
    // No keys are scripted, so the run stops when the menu first waits for one. False means that
    // the script ran out; true would mean that the program ended by itself.
    ASSERT_FALSE(run(frame::PRODX));
    // The window, 24 x 64 at screen row 2, column 9; the bar on the first item.
    const std::vector<std::string> glyphs = {
        "~~~~~~~~~~{=========================================}~~~~~~~~~~~",
        "~~~~~~~~~~| K O R V E L   Z I P   A S S I S T A N T |%~~~~~~~~~~",
        "~~~~~~~~~~|                                         |%~~~~~~~~~~",
        "~~~~~~~~~~|                                         |%~~~~~~~~~~",
        "~~~~~~~~~~[=========================================]%~~~~~~~~~~",
        "~~~~~~~~~~~~%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%~~~~~~~~~~",
        "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
        "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
        "~~~~~~~~~~~~~~~~~~~{=====================}~~~~~~~~~~~~~~~~~~~~~~",
        "~~~~~~~~~~~~~~~~~~~| C: Compress Files   |%~~~~~~~~~~~~~~~~~~~~~",
        "~~~~~~~~~~~~~~~~~~~|                     |%~~~~~~~~~~~~~~~~~~~~~",
        "~~~~~~~~~~~~~~~~~~~| D: Decompress Files |%~~~~~~~~~~~~~~~~~~~~~",
        "~~~~~~~~~~~~~~~~~~~|                     |%~~~~~~~~~~~~~~~~~~~~~",
        "~~~~~~~~~~~~~~~~~~~| S: Setup            |%~~~~~~~~~~~~~~~~~~~~~",
        "~~~~~~~~~~~~~~~~~~~[=====================]%~~~~~~~~~~~~~~~~~~~~~",
        "~~~~~~~~~~~~~~~~~~~~~%%%%%%%%%%%%%%%%%%%%%%~~~~~~~~~~~~~~~~~~~~~",
        "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
        "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
        "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
        "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
        "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
        "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
        "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
        "` ^  Move     Enter  Select Option     Escape  Quit     F1  Help",
    };
    // One letter for the colour of each glyph in the same place above: W is 0x1F, B the bar's
    // 0x30, K the shadow's 0x00, M 0x0D and F 0x0F; a tilde leaves the cell to background(). The
    // bar is 17 cells wide, just the text of the first item, and not the full width of the box.
    const std::vector<std::string> colours = {
        "~~~~~~~~~~WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW~~~~~~~~~~~",
        "~~~~~~~~~~WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWK~~~~~~~~~~",
        "~~~~~~~~~~WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWK~~~~~~~~~~",
        "~~~~~~~~~~WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWK~~~~~~~~~~",
        "~~~~~~~~~~WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWK~~~~~~~~~~",
        "~~~~~~~~~~~~KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK~~~~~~~~~~",
        "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
        "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
        "~~~~~~~~~~~~~~~~~~~WWWWWWWWWWWWWWWWWWWWWWW~~~~~~~~~~~~~~~~~~~~~~",
        "~~~~~~~~~~~~~~~~~~~WWBBBBBBBBBBBBBBBBBWWWWK~~~~~~~~~~~~~~~~~~~~~",
        "~~~~~~~~~~~~~~~~~~~WWWWWWWWWWWWWWWWWWWWWWWK~~~~~~~~~~~~~~~~~~~~~",
        "~~~~~~~~~~~~~~~~~~~WWWWWWWWWWWWWWWWWWWWWWWK~~~~~~~~~~~~~~~~~~~~~",
        "~~~~~~~~~~~~~~~~~~~WWWWWWWWWWWWWWWWWWWWWWWK~~~~~~~~~~~~~~~~~~~~~",
        "~~~~~~~~~~~~~~~~~~~WWWWWWWWWWWWWWWWWWWWWWWK~~~~~~~~~~~~~~~~~~~~~",
        "~~~~~~~~~~~~~~~~~~~WWWWWWWWWWWWWWWWWWWWWWWK~~~~~~~~~~~~~~~~~~~~~",
        "~~~~~~~~~~~~~~~~~~~~~KKKKKKKKKKKKKKKKKKKKKK~~~~~~~~~~~~~~~~~~~~~",
        "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
        "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
        "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
        "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
        "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
        "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
        "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
        "MFMFFFFFFFFFFFMMMMMFFFFFFFFFFFFFFFFFFFFMMMMMMFFFFFFFFFFFMMFFFFFF",
    };
    const auto seen = [&](int row, int col) { return console.at(row, col); };
    // Picture row i and column j, counted from 0, lie at screen row 2 + i and column 9 + j: the C
    // of "C: Compress Files", at 9 and 21, is screen cell 11,30.
    testkit::expect_picture(seen, 2, 9, glyphs, colours, background);
    // Nothing outside the window is painted.
    for (int c = 1; c <= 80; ++c) EXPECT_EQ(console.at(1, c), background(1, c)) << c;
    // The window covers columns 9 to 72, so 8 and 73 are its direct neighbours and catch a frame
    // or shadow drawn one column too far; 1 and 80 are the edges of the screen.
    for (int r = 1; r <= 25; ++r)
        for (int c : {1, 8, 73, 80}) EXPECT_EQ(console.at(r, c), background(r, c)) << r << "," << c;
}

TEST_F(MainMenu, ClosingTheWindowRestoresTheBackgroundExactly) {
    console.keys({ESC});
    // Escape at the menu ends the program, so this run returns true, and the screen examined below
    // is the one it leaves behind.
    ASSERT_TRUE(run(frame::PRODX));
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 80; ++c)
            ASSERT_EQ(console.screen().get(r, c), background(r, c)) << r << "," << c;
}

TEST_F(MainMenu, LetterMovesTheBarAndEveryReopeningStartsOnTheFirstItem) {
    // Screen rows of the three items, and the keys before the script runs out.
    const int C = 11, D = 13, S = 15;
    struct Case {
        const char* what;
        std::vector<int> keys;
        int bar;
    };
    // In the second case the bar goes to rows 15, 13, 11 and 15 again. The last two cases first
    // move it off the first item and yet expect row 11, because the menu has been opened anew by
    // then.
    const std::vector<Case> cases = {
        {"d", {'d'}, D},
        {"letters, c wrapping past the end", {'s', 'd', 'c', 's'}, S},
        {"Ctrl-Enter", {'d', CTRL_ENTER}, C},
        {"back from setup", {'s', ENTER, ESC}, C},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one console, so what it saw in the case before is dropped; otherwise an
        // old picture could pass for the new one.
        console.seen.reset();
        for (int key : c.keys) console.keys({key});
        ASSERT_FALSE(run(frame::PRODX));
        // Column 30 holds the first letter of each item. All three rows are checked, so a bar left
        // behind on its old row fails as well as one that is missing.
        for (int row : {C, D, S}) EXPECT_EQ(console.at(row, 30).attr, row == c.bar ? 0x30 : 0x1F);
    }
}

// A text pasted at the menu is no key: its letters neither move the bar nor choose.
TEST_F(MainMenu, APasteLeavesTheBarWhereItWas) {
    // Row 13 is neither where the bar starts nor where the pasted letters would take it: typed as
    // keys, "sc" would end on row 11.
    console.keys({'d'});
    console.paste("sc");
    ASSERT_FALSE(run(frame::PRODX));
    for (int row : {11, 13, 15}) EXPECT_EQ(console.at(row, 30).attr, row == 13 ? 0x30 : 0x1F);
    // The menu's help line is still shown, so the paste has not chosen an item either.
    EXPECT_TRUE(shows("Select Option"));
}

TEST_F(MainMenu, F1ShowsTheMenusTopicFromTheHelpFileTheSettingsName) {
    settings::ConfigRecord r;
    r.SAV_PTH = "C:\\WORK\\";
    r.HPTH = "C:\\WORK\\QIX.HLP";
    // Replaces the record stored by SetUp, whose help file path is blank.
    store("c/WORK/QIXCFG.DAT", r);
    help_for({"MMENU"});
    // The bar is moved off the first item before F1, and the topic is still that of the menu as a
    // whole.
    console.keys({DOWN, F1});
    ASSERT_FALSE(run(frame::PRODX));
    EXPECT_TRUE(shows("help of MMENU"));
}

TEST_F(MainMenu, AChosenItemRunsWithTheWindowClosed) {
    struct Case {
        int letter;
        const char* shown; // by the procedure of the item
    };
    for (const Case& c : {Case{'c', "Zip Option Menu"}, Case{'d', "Unzip Option Menu"},
                          Case{'s', " Program Setup "}}) {
        SCOPED_TRACE(c.shown);
        console.seen.reset();
        // The letter only moves the bar; Enter makes the choice.
        console.keys({c.letter, ENTER});
        // False here too: the chosen item's own window is waiting for a key when the script runs
        // out.
        ASSERT_FALSE(run(frame::PRODX));
        EXPECT_TRUE(shows(c.shown));
        // The title comes from the top of the menu window and "Select Option" from its bottom
        // line, so together they show that the whole window has gone.
        EXPECT_FALSE(shows("K O R V E L"));
        EXPECT_FALSE(shows("Select Option"));
    }
}

} // namespace
