// The setup windows as the user meets them, what they store and the launcher they write.
#include "settings/setup.h"

#include "pc/key_codes.h"
#include "tests/settings/program_fixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace pc::key;
using settings::SETUP;

class Setup : public testkit::ProgramTest {
  protected:
    void enter(int times) {
        for (int i = 0; i < times; ++i) console.keys({ENTER});
    }
    // Replaces the text of the field being edited and completes it.
    void retype(std::string_view text) {
        console.keys({CTRL_HOME});
        console.type(text);
        console.keys({ENTER});
    }
};

TEST_F(Setup, FirstRunWithEnterOnEveryFieldTakesTheDefaults) {
    tree.file("c/WORK/QIX.BAT", "mine\r\n");
    enter(5 + 16);
    ASSERT_TRUE(run(SETUP));
    EXPECT_EQ(console.keys_left(), 0);
    EXPECT_EQ(p.TMP_BAT_COUNT, 0);
    EXPECT_EQ(p.cfg.SAV_PTH, "C:\\WORK\\");
    EXPECT_EQ(p.cfg.ZPTH, "C:\\WORK\\");
    EXPECT_EQ(p.cfg.TMPATH, "C:\\WORK\\");
    EXPECT_EQ(p.cfg.QIXPTH, "C:\\");
    EXPECT_EQ(p.CFG_FILE_NAME, "C:\\WORK\\QIXCFG.DAT");

    settings::ConfigRecord expected;
    expected.HPTH = "C:\\WORK\\QIX.HLP";
    expected.ZPTH = "C:\\WORK\\";
    expected.SAV_PTH = expected.TMPATH = "C:\\WORK\\";
    expected.QIXPTH = "C:\\";
    expected.conv[0] = {"LHA e", "LZH"};
    expected.conv[1] = {"PKUNPAK -e", "ARC"};
    EXPECT_EQ(stored("c/WORK/QIXCFG.DAT"), expected);
    EXPECT_EQ(p.cfg, expected);
    EXPECT_EQ(tree.read("c/QIX.BAT"), testkit::launcher("C:\\WORK\\", "C:\\WORK\\"));
    // A QIX.BAT this program did not write is left alone.
    EXPECT_EQ(tree.read("c/WORK/QIX.BAT"), "mine\r\n");
}

TEST_F(Setup, TypedDirectoriesEndInABackslashExceptADriveRoot) {
    enum Field { ZIP = 1, TEMP = 2 }; // Enter presses before the field
    struct Case {
        Field field;
        std::string typed;
        std::string kept;
    };
    const std::vector<Case> cases = {
        {ZIP, "C:\\TOOLS", "C:\\TOOLS\\"},
        {ZIP, "c:\\tools\\", "C:\\TOOLS\\"},
        {ZIP, "D:\\", "D:\\"},
        {ZIP, "D:", "D:\\"},
        {ZIP, "ABC", "ABC"},
        {ZIP, std::string(30, 'Z'), std::string(30, 'Z') + "\\"}, // 37 wide: it fits
        {TEMP, std::string(30, 'T'), std::string(30, 'T')},       // 30 wide: it is lost
    };
    for (const Case& c : cases) {
        p.cfg = {};
        enter(c.field);
        retype(c.typed);
        console.keys({CTRL_ENTER, CTRL_ENTER});
        ASSERT_TRUE(run(SETUP)) << c.typed;
        const settings::ConfigRecord now = stored("c/WORK/QIXCFG.DAT");
        if (c.field == ZIP) {
            EXPECT_EQ(p.cfg.ZPTH.str(), c.kept) << c.typed;
            EXPECT_EQ(now.ZPTH.str(), c.kept) << c.typed;
        } else {
            EXPECT_EQ(p.cfg.TMPATH.str(), c.kept) << c.typed;
            EXPECT_EQ(now.TMPATH.str(), c.kept) << c.typed;
        }
    }
}

TEST_F(Setup, LongProgramDirectoryCutsTheHelpPath) {
    const std::string dir = "C:\\ABCDEFGH\\IJKLMNOP\\QRSTUVW"; // 28 characters, the most
    ASSERT_EQ(dir.size(), 28u);
    tree.dir("c/ABCDEFGH/IJKLMNOP/QRSTUVW");
    retype(dir);
    console.keys({CTRL_ENTER, CTRL_ENTER});
    ASSERT_TRUE(run(SETUP));
    EXPECT_EQ(p.cfg.SAV_PTH.str(), dir + "\\");
    EXPECT_EQ(std::string(p.cfg.HPTH.padded()), (dir + "\\QIX.HLP").substr(0, 35));
    EXPECT_EQ(stored("c/ABCDEFGH/IJKLMNOP/QRSTUVW/QIXCFG.DAT").HPTH, p.cfg.HPTH);
}

TEST_F(Setup, EscapeOnTheFirstFieldAbandonsWithoutWriting) {
    console.keys({ENTER, ESC, ESC}); // back from the zip directory, then out of the window
    ASSERT_TRUE(run(SETUP));
    EXPECT_EQ(p.TMP_BAT_COUNT, 1);
    EXPECT_FALSE(tree.exists("c/WORK/QIXCFG.DAT"));
    EXPECT_FALSE(tree.exists("c/QIX.BAT"));
}

TEST_F(Setup, EscapeOnTheConversionWindowWritesNothingButKeepsWhatWasTyped) {
    console.keys({ENTER});
    retype("C:\\ZIPS");
    console.keys({CTRL_ENTER, ESC});
    ASSERT_TRUE(run(SETUP));
    EXPECT_EQ(p.TMP_BAT_COUNT, 0);
    EXPECT_EQ(p.cfg.ZPTH, "C:\\ZIPS\\");
    EXPECT_EQ(p.cfg.conv[0].NAME, "LHA e");
    EXPECT_FALSE(tree.exists("c/WORK/QIXCFG.DAT"));
    EXPECT_FALSE(tree.exists("c/QIX.BAT"));
}

TEST_F(Setup, UpOnTheFirstLineOfEitherWindowStaysThere) {
    console.keys({UP, UP});
    retype("C:\\QIX");
    console.keys({CTRL_ENTER, UP});
    retype("ARJ x");
    console.keys({CTRL_ENTER});
    ASSERT_TRUE(run(SETUP));
    EXPECT_EQ(p.TMP_BAT_COUNT, 0);
    EXPECT_EQ(p.cfg.SAV_PTH, "C:\\QIX\\");
    EXPECT_EQ(p.cfg.conv[0].NAME, "ARJ x");
}

TEST_F(Setup, StoresOnlyItsOwnFields) {
    settings::ConfigRecord on_disk;
    on_disk.ZPTH = "C:\\WORK\\";
    on_disk.SAV_PTH = on_disk.TMPATH = "C:\\WORK\\";
    on_disk.QIXPTH = "C:\\";
    on_disk.AUTHENT = " -!";
    on_disk.DESTPTH = "D:\\OUT";
    on_disk.OPT = "PKZIP -ex";
    on_disk.SORT = 1;
    store("c/WORK/QIXCFG.DAT", on_disk);
    p.cfg = on_disk;
    p.cfg.AUTHENT.clear();
    p.cfg.DESTPTH = "C:\\ELSEWHERE";
    p.cfg.OPT = "PKZIP -a";
    p.cfg.SORT = 3; // changed in the browser: setup stores it
    console.keys({CTRL_ENTER});
    console.keys({CTRL_ENTER});
    ASSERT_TRUE(run(SETUP));
    const settings::ConfigRecord now = stored("c/WORK/QIXCFG.DAT");
    EXPECT_EQ(now.AUTHENT, " -!");
    EXPECT_EQ(now.DESTPTH, "D:\\OUT");
    EXPECT_EQ(now.OPT, "PKZIP -ex");
    EXPECT_EQ(now.SORT, 3);
    EXPECT_EQ(now.HPTH, "C:\\WORK\\QIX.HLP");
    EXPECT_EQ(p.cfg.OPT, "PKZIP -a");
}

TEST_F(Setup, MovingTheBatchFileDeletesTheOldOne) {
    settings::ConfigRecord on_disk;
    on_disk.ZPTH = "C:\\WORK\\";
    on_disk.SAV_PTH = on_disk.TMPATH = "C:\\WORK\\";
    on_disk.QIXPTH = "C:\\";
    store("c/WORK/QIXCFG.DAT", on_disk);
    tree.file("c/QIX.BAT", testkit::launcher("C:\\WORK\\", "C:\\WORK\\"));
    tree.dir("c/BIN");
    p.cfg = on_disk;
    enter(3);
    retype("C:\\BIN");
    console.keys({CTRL_ENTER, CTRL_ENTER});
    ASSERT_TRUE(run(SETUP));
    EXPECT_EQ(tree.read("c/BIN/QIX.BAT"), testkit::launcher("C:\\WORK\\", "C:\\WORK\\"));
    EXPECT_FALSE(tree.exists("c/QIX.BAT"));
    EXPECT_EQ(stored("c/WORK/QIXCFG.DAT").QIXPTH, "C:\\BIN\\");
}

TEST_F(Setup, SameBatchDirectoryWrittenAnotherWayKeepsTheNewFile) {
    settings::ConfigRecord on_disk;
    on_disk.ZPTH = "C:\\WORK\\";
    on_disk.SAV_PTH = on_disk.TMPATH = on_disk.QIXPTH = "C:\\WORK\\";
    store("c/WORK/QIXCFG.DAT", on_disk);
    p.cfg = on_disk;
    enter(3);
    retype("..\\WORK"); // from C:\WORK, the same directory
    console.keys({CTRL_ENTER, CTRL_ENTER});
    ASSERT_TRUE(run(SETUP));
    EXPECT_EQ(tree.read("c/WORK/QIX.BAT"), testkit::launcher("C:\\WORK\\", "C:\\WORK\\"));
}

TEST_F(Setup, BatchDirectoryThatCannotBeOpenedShowsTheErrorAndKeepsTheSettings) {
    enter(3);
    retype("D:\\NOWHERE");
    console.keys({CTRL_ENTER, CTRL_ENTER});
    console.keys({ENTER}); // puts the error box away
    ASSERT_TRUE(run(SETUP));
    EXPECT_EQ(console.keys_left(), 0);
    EXPECT_EQ(stored("c/WORK/QIXCFG.DAT").QIXPTH, "D:\\NOWHERE\\");
    EXPECT_FALSE(tree.exists("d/NOWHERE"));
}

TEST_F(Setup, ProgramSetupWindowCells) {
    ASSERT_FALSE(run(SETUP));
    // The window's (row, col) is the screen's (row + 1, col + 8).
    auto at = [&](int r, int c) { return console.at(r + 1, c + 8); };
    auto text = [&](int r, int c, int n) { return console.text_at(r + 1, c + 8, n); };
    EXPECT_EQ(at(1, 1), (pc::Cell{0xD5, 0x1F}));
    EXPECT_EQ(at(1, 2), (pc::Cell{0xCD, 0x1F}));
    EXPECT_EQ(text(1, 26, 15), " Program Setup ");
    EXPECT_EQ(at(1, 26).attr, 0x1F);
    EXPECT_EQ(at(1, 41), (pc::Cell{0xCD, 0x1F}));
    EXPECT_EQ(at(1, 64), (pc::Cell{0xB8, 0x1F}));
    EXPECT_EQ(at(2, 1), (pc::Cell{0xB3, 0x1F}));
    EXPECT_EQ(at(20, 64), (pc::Cell{0xB3, 0x1F}));
    EXPECT_EQ(at(21, 1), (pc::Cell{0xD4, 0x1F}));
    EXPECT_EQ(at(21, 64), (pc::Cell{0xBE, 0x1F}));
    EXPECT_EQ(at(3, 40), (pc::Cell{' ', 0x1F}));
    for (int r = 2; r <= 21; ++r) EXPECT_EQ(at(r, 65), (pc::Cell{0xDB, 0x00})) << r;
    for (int c = 3; c <= 65; ++c) EXPECT_EQ(at(22, c), (pc::Cell{0xDB, 0x00})) << c;
    EXPECT_NE(at(1, 65).ch, 0xDB);
    EXPECT_NE(at(22, 2).ch, 0xDB);
    struct Prompt {
        int row, col;
        const char* text;
    };
    for (const Prompt& t :
         {Prompt{2, 3, "Enter the full path where"},
          Prompt{2, 29, "Korvel Zip Assistant is located..."},
          Prompt{6, 6, "Enter the full path where PKZIP programs are located..."},
          Prompt{10, 4, "Enter the full path where a temporary file may be placed..."},
          Prompt{14, 8, "Enter the full path where QIX.BAT may be placed..."},
          Prompt{18, 11, "Enter the viewer to be used to view files..."}}) {
        const int n = static_cast<int>(std::string_view(t.text).size());
        EXPECT_EQ(text(t.row, t.col, n), t.text);
        EXPECT_EQ(at(t.row, t.col).attr, 0x1E) << t.text;
    }
    // The program directory is being edited; the others show in the window's colour.
    EXPECT_EQ(text(4, 19, 28), "C:\\WORK" + std::string(21, ' '));
    EXPECT_EQ(at(4, 19).attr, 0x30);
    EXPECT_EQ(at(4, 46).attr, 0x30);
    EXPECT_EQ(at(4, 47).attr, 0x1F);
    for (int row : {8, 12}) {
        EXPECT_EQ(text(row, 18, 30), "C:\\WORK" + std::string(23, ' '));
        EXPECT_EQ(at(row, 18).attr, 0x1F);
    }
    EXPECT_EQ(text(16, 18, 4), "C:\\ ");
    EXPECT_EQ(text(20, 18, 30), std::string(30, ' '));
}

TEST_F(Setup, ConversionSetupWindowCells) {
    console.keys({CTRL_ENTER});
    ASSERT_FALSE(run(SETUP));
    // The window's (row, col) is the screen's (row, col + 6).
    auto at = [&](int r, int c) { return console.at(r, c + 6); };
    auto text = [&](int r, int c, int n) { return console.text_at(r, c + 6, n); };
    EXPECT_EQ(at(1, 1), (pc::Cell{0xD5, 0x00}));
    EXPECT_EQ(at(1, 25), (pc::Cell{0xCD, 0x00}));
    EXPECT_EQ(text(1, 26, 18), " Conversion Setup ");
    EXPECT_EQ(at(1, 26).attr, 0x1F);
    EXPECT_EQ(at(1, 44), (pc::Cell{0xCD, 0x00}));
    EXPECT_EQ(at(1, 69), (pc::Cell{0xB8, 0x00}));
    EXPECT_EQ(at(10, 1), (pc::Cell{0xB3, 0x00}));
    EXPECT_EQ(at(10, 69), (pc::Cell{0xB3, 0x00}));
    EXPECT_EQ(at(21, 1), (pc::Cell{0xD4, 0x00}));
    EXPECT_EQ(at(21, 69), (pc::Cell{0xBE, 0x00}));
    EXPECT_EQ(at(2, 2), (pc::Cell{' ', 0x1F}));
    for (int r = 2; r <= 21; ++r) EXPECT_EQ(at(r, 70), (pc::Cell{0xDB, 0x00})) << r;
    for (int c = 3; c <= 70; ++c) EXPECT_EQ(at(22, c), (pc::Cell{0xDB, 0x00})) << c;
    EXPECT_EQ(text(2, 3, 59), "Enter the full path, filename, and needed parameters of the");
    EXPECT_EQ(text(3, 3, 65), "compression program. Enter the extension of the compressed files.");
    EXPECT_EQ(at(3, 3).attr, 0x1E);
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(text(3 + 2 * k, 10, 10), "Program #" + std::to_string(k));
        EXPECT_EQ(text(4 + 2 * k, 10, 6), "Ext #" + std::to_string(k));
        EXPECT_EQ(at(4 + 2 * k, 10).attr, 0x1E);
    }
    EXPECT_EQ(text(5, 22, 40), "LHA e" + std::string(35, ' '));
    EXPECT_EQ(at(5, 22).attr, 0x30);
    EXPECT_EQ(at(5, 61).attr, 0x30);
    EXPECT_EQ(text(6, 22, 3), "LZH");
    EXPECT_EQ(at(6, 22).attr, 0x1F);
    EXPECT_EQ(text(7, 22, 10), "PKUNPAK -e");
    EXPECT_EQ(text(8, 22, 3), "ARC");
    EXPECT_EQ(text(9, 22, 40), std::string(40, ' '));
}

TEST_F(Setup, ConverterNamesKeepTheirLetterCaseAndExtensionsTurnUpper) {
    console.keys({CTRL_ENTER});
    console.keys({ENTER, ENTER, ENTER, ENTER}); // past the two defaults
    console.type("c:\\bin\\arj x");
    console.keys({ENTER});
    console.type("arj");
    console.keys({CTRL_ENTER});
    ASSERT_TRUE(run(SETUP));
    const settings::ConfigRecord now = stored("c/WORK/QIXCFG.DAT");
    EXPECT_EQ(now.conv[2].NAME, "c:\\bin\\arj x");
    EXPECT_EQ(now.conv[2].EXTN, "ARJ");
    EXPECT_EQ(now.conv[1].NAME, "PKUNPAK -e");
}

} // namespace
