// The main background screen and the main menu window, cell by cell.
#include "frame/start_up.h"

#include "os/services.h"
#include "pc/key_codes.h"
#include "tests/settings/program_fixture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace pc::key;

// Each test starts with a settings record already stored in C:\WORK and a command line that holds
// nothing but the program's name.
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
    // The code page 437 light shade in blue on black, which fills whatever the branches below do
    // not claim.
    const pc::Cell shade{0xB0, 0x01};
    if (row == 25) return {' ', 0x07};
    if (row >= 20 && row <= 22 && col >= 17 && col <= 64) {
        // The text has 11 characters for columns 36 to 46, so col - 36 runs from 0 to 10 and stays
        // inside it.
        const std::string version = "Version 2.0";
        if (row == 20 && col >= 36 && col <= 46)
            return {static_cast<std::uint8_t>(version[col - 36]), 0x07};
        return {' ', 0x07};
    }
    return shade;
}

TEST_F(MainMenu, WindowOverTheShadedBackground) {
    // No key is queued, so the program does not come to its end and run gives false; with Esc
    // queued, as in the next test, it gives true.
    ASSERT_FALSE(run(frame::PRODX));
    // The window's (row, col) is the screen's (row + 1, col + 8).
    auto at = [&](int r, int c) { return console.at(r + 1, c + 8); };
    auto text = [&](int r, int c, int n) { return console.text_at(r + 1, c + 8, n); };
    // Black on black, so a shadow cell looks empty; comparing the whole cell still tells it from a
    // blank.
    const pc::Cell dark{0xB2, 0x00};

    // Title box, its title and shadow.
    EXPECT_EQ(at(1, 11), (pc::Cell{0xD5, 0x1F}));
    EXPECT_EQ(at(1, 12), (pc::Cell{0xCD, 0x1F}));
    EXPECT_EQ(at(1, 53), (pc::Cell{0xB8, 0x1F}));
    EXPECT_EQ(at(3, 11), (pc::Cell{0xB3, 0x1F}));
    EXPECT_EQ(at(3, 53), (pc::Cell{0xB3, 0x1F}));
    EXPECT_EQ(at(5, 11), (pc::Cell{0xD4, 0x1F}));
    EXPECT_EQ(at(5, 53), (pc::Cell{0xBE, 0x1F}));
    EXPECT_EQ(at(4, 52), (pc::Cell{' ', 0x1F}));
    EXPECT_EQ(text(2, 13, 39), "K O R V E L   Z I P   A S S I S T A N T");
    EXPECT_EQ(at(2, 13).attr, 0x1F);
    // The box covers rows 1 to 5 and columns 11 to 53. Its shadow is column 54 from one row below
    // the top, and row 6 from two columns right of the left edge. The two cells checked after the
    // loops, (6, 12) and (1, 54), lie just outside that shape and must still show the background.
    for (int r = 2; r <= 5; ++r) EXPECT_EQ(at(r, 54), dark) << r;
    for (int c = 13; c <= 54; ++c) EXPECT_EQ(at(6, c), dark) << c;
    EXPECT_EQ(at(6, 12), background(7, 20));
    EXPECT_EQ(at(1, 54), background(2, 62));

    // Menu box, items, bar and shadow.
    EXPECT_EQ(at(9, 20), (pc::Cell{0xD5, 0x1F}));
    EXPECT_EQ(at(9, 42), (pc::Cell{0xB8, 0x1F}));
    EXPECT_EQ(at(15, 20), (pc::Cell{0xD4, 0x1F}));
    EXPECT_EQ(at(15, 42), (pc::Cell{0xBE, 0x1F}));
    EXPECT_EQ(at(11, 21), (pc::Cell{' ', 0x1F}));
    EXPECT_EQ(text(10, 22, 17), "C: Compress Files");
    // 0x30 is the bar, which starts on the first item; the other items keep the box's 0x1F.
    EXPECT_EQ(at(10, 22).attr, 0x30);
    EXPECT_EQ(text(12, 22, 19), "D: Decompress Files");
    EXPECT_EQ(at(12, 22).attr, 0x1F);
    EXPECT_EQ(text(14, 22, 8), "S: Setup");
    EXPECT_EQ(at(14, 22).attr, 0x1F);
    // The same shadow rule for the box at rows 9 to 15 and columns 20 to 42: column 43 and row 16.
    for (int r = 10; r <= 15; ++r) EXPECT_EQ(at(r, 43), dark) << r;
    for (int c = 22; c <= 43; ++c) EXPECT_EQ(at(16, c), dark) << c;

    // Key legend.
    struct Legend {
        int col;
        std::string text;
        std::uint8_t attr;
    };
    // The entry for column 4 covers the two blanks between the up arrow and "Move", which carry
    // the legend's attribute too.
    for (const Legend& l :
         {Legend{1, "\x19", 0x0D}, Legend{2, " ", 0x0F}, Legend{3, "\x18", 0x0D},
          Legend{6, "Move", 0x0F}, Legend{15, "Enter", 0x0D}, Legend{22, "Select Option", 0x0F},
          Legend{40, "Escape", 0x0D}, Legend{48, "Quit", 0x0F}, Legend{57, "F1", 0x0D},
          Legend{61, "Help", 0x0F}, Legend{4, "  ", 0x0F}}) {
        EXPECT_EQ(text(24, l.col, static_cast<int>(l.text.size())), l.text) << l.text;
        EXPECT_EQ(at(24, l.col).attr, l.attr) << l.text;
    }

    // Rows 6-8 and 16-23 are not painted, apart from the shadows; nor is anything outside.
    auto shadowed = [](int r, int c) {
        return (r == 6 && c >= 13 && c <= 54) || (r == 16 && c >= 22 && c <= 43);
    };
    // Window rows 19 to 21 are screen rows 20 to 22, so this also proves that the version text
    // stays visible below the menu.
    for (int r : {6, 7, 8, 16, 17, 18, 19, 20, 21, 22, 23}) {
        for (int c = 1; c <= 64; ++c) {
            if (shadowed(r, c)) continue;
            EXPECT_EQ(at(r, c), background(r + 1, c + 8)) << r << "," << c;
        }
    }
    for (int c = 1; c <= 80; ++c) EXPECT_EQ(console.at(1, c), background(1, c)) << c;
    // The window spans screen columns 9 to 72; columns 8 and 73 are its direct neighbours, 1 and
    // 80 the screen's edges.
    for (int r = 1; r <= 25; ++r)
        for (int c : {1, 8, 73, 80}) EXPECT_EQ(console.at(r, c), background(r, c)) << r << "," << c;
}

TEST_F(MainMenu, ClosingTheWindowRestoresTheBackgroundExactly) {
    console.keys({ESC});
    ASSERT_TRUE(run(frame::PRODX));
    // This reads the screen as it stands after the program ended. ASSERT stops at the first wrong
    // cell, where EXPECT could report up to 2000.
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 80; ++c)
            ASSERT_EQ(console.screen().get(r, c), background(r, c)) << r << "," << c;
}

TEST_F(MainMenu, LetterMovesTheBarAndCtrlEnterReopensOnTheFirstItem) {
    console.type("d");
    ASSERT_FALSE(run(frame::PRODX));
    // Screen (13, 30) is window (12, 22), the start of the second item; (11, 30) is the start of
    // the first.
    EXPECT_EQ(console.at(13, 30).attr, 0x30);
    EXPECT_EQ(console.at(11, 30).attr, 0x1F);

    console.seen.reset();
    // The bar has to leave the first item before Ctrl-Enter, or finding it there afterwards would
    // prove nothing.
    console.type("d");
    console.keys({CTRL_ENTER});
    ASSERT_FALSE(run(frame::PRODX));
    EXPECT_EQ(console.at(11, 30).attr, 0x30);
    EXPECT_EQ(console.at(13, 30).attr, 0x1F);
}

} // namespace
