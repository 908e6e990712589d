// The setup windows as the user meets them, what they store and the launcher they write.
#include "settings/setup.h"

#include "pc/key_codes.h"
#include "tests/settings/program_fixture.h"
#include "tests/testkit/screen_picture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace pc::key;
using settings::SETUP;

// Fixture for driving setup by script. A case queues its keys first and then calls run(SETUP)
// once, since no key can be added while setup is running. A true result means setup ended by
// itself. A false one means it was still waiting for a key, and console.seen then holds the screen
// at that moment.
class Setup : public testkit::ProgramTest {
  protected:
    // Only queues the keys; nothing is read until run(). From the first line of a window, n
    // presses lead to line n + 1, so enter(3) ends on the batch directory.
    void enter(int times) {
        for (int i = 0; i < times; ++i) console.keys({ENTER});
    }
    // The screen as it stood when the keys ran out, and what it showed before setup.
    std::function<pc::Cell(int, int)> seen() const {
        // The lambda reads the console when it is called, not when it is made, so it has to be
        // used after run() and while the fixture lives. Without a snapshot it yields blank cells.
        return [this](int row, int col) { return console.at(row, col); };
    }
    // Builds a new screen on each call, so whatever setup has drawn on the console cannot leak
    // into the expected background.
    static pc::Cell untouched(int row, int col) { return pc::TextScreen().get(row, col); }
    // Replaces the text of the field being edited and completes it.
    void retype(std::string_view text) {
        // Ctrl-Home empties the line first, because a field may open with a default or stored text
        // that would otherwise mix with the typed one. The closing Enter also moves on, so keys
        // queued afterwards go to the next line.
        console.keys({CTRL_HOME});
        console.type(text);
        console.keys({ENTER});
    }
};

// Nothing is typed, so the values checked here are the defaults that setup derives from the
// current directory C:\WORK. The batch directory is the exception: it defaults to the drive's
// root.
TEST_F(Setup, FirstRunWithEnterOnEveryFieldTakesTheDefaults) {
    tree.file("c/WORK/QIX.BAT", "mine\r\n");
    // Five lines in the first window, then eight pairs of program and extension in the second,
    // which makes 21 presses.
    enter(5 + 16);
    ASSERT_TRUE(run(SETUP));
    // Together with the finished run this pins the number of lines: one line more would leave
    // setup waiting, one less would leave a key over.
    EXPECT_EQ(console.keys_left(), 0);
    EXPECT_EQ(p.TMP_BAT_COUNT, 0);
    EXPECT_EQ(p.cfg.SAV_PTH, "C:\\WORK\\");
    EXPECT_EQ(p.cfg.ZPTH, "C:\\WORK\\");
    EXPECT_EQ(p.cfg.TMPATH, "C:\\WORK\\");
    EXPECT_EQ(p.cfg.QIXPTH, "C:\\");
    EXPECT_EQ(p.CFG_FILE_NAME, "C:\\WORK\\QIXCFG.DAT");

    // The same record is compared with the file and with memory, so a field stored but not kept in
    // p.cfg, or the other way round, fails one of the two checks.
    const settings::ConfigRecord expected = testkit::first_run_record("C:\\WORK\\");
    EXPECT_EQ(stored("c/WORK/QIXCFG.DAT"), expected);
    EXPECT_EQ(p.cfg, expected);
    EXPECT_EQ(tree.read("c/QIX.BAT"), testkit::launcher("C:\\WORK\\", "C:\\WORK\\"));
    // A QIX.BAT this program did not write is left alone.
    EXPECT_EQ(tree.read("c/WORK/QIX.BAT"), "mine\r\n");
}

// Each case blanks the settings, types one directory and takes the defaults for the rest, then
// compares both the live record and the stored one. The settings file of the previous case stays
// on disk, so later cases also overwrite an existing file.
TEST_F(Setup, TypedDirectoriesEndInABackslashExceptADriveRoot) {
    enum Field { ZIP = 1, TEMP = 2 }; // Enter presses before the field
    struct Case {
        Field field;
        std::string typed;
        std::string kept;
    };
    // The backslash is added only where the stored field has room. Thirty letters and a backslash
    // make 31, which fits the zip directory's 37 but not the temporary directory's 30. "ABC" stays
    // as typed, while "D:" becomes the root "D:\".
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
        // The enumerator doubles as the number of presses: ZIP is 1, which leads to the second
        // line, and TEMP is 2, which leads to the third.
        enter(c.field);
        retype(c.typed);
        // The first Ctrl-Enter accepts the remaining lines of the program window, the second those
        // of the conversion window.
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

// Ctrl-Enter must not accept a window while one of these directories is blank. The text typed next
// has to land on the blanked line itself, which the check of that one field proves.
TEST_F(Setup, ARequiredDirectoryBlankedBeforeCtrlEnterIsAskedForAgain) {
    tree.dir("c/QIX");
    tree.dir("c/BIN"); // the batch file goes there
    using Dir = qix::FixedText<30> settings::ConfigRecord::*;
    // The member pointer lets one loop check different fields. It fits only the fields that are 30
    // wide, and the zip directory, reached with one Enter, is not among the cases.
    struct Case {
        int enters; // before the line is blanked
        Dir field;
        const char* typed;
        const char* kept;
    };
    for (const Case& c : {Case{0, &settings::ConfigRecord::SAV_PTH, "C:\\QIX", "C:\\QIX\\"},
                          Case{2, &settings::ConfigRecord::TMPATH, "C:\\TMP", "C:\\TMP\\"},
                          Case{3, &settings::ConfigRecord::QIXPTH, "C:\\BIN", "C:\\BIN\\"}}) {
        SCOPED_TRACE(c.typed);
        p.cfg = {};
        enter(c.enters);
        console.keys({CTRL_HOME, CTRL_ENTER});
        console.type(c.typed); // the window stays, the input back on the blank line
        // Three Ctrl-Enters are queued in all: the one refused over the blank line, then one for
        // each window.
        console.keys({CTRL_ENTER, CTRL_ENTER});
        ASSERT_TRUE(run(SETUP));
        EXPECT_EQ(console.keys_left(), 0);
        EXPECT_EQ((p.cfg.*c.field).str(), c.kept);
    }
}

TEST_F(Setup, EveryLineKeepsItsWidthLetterCaseAndJustification) {
    // A leading blank and more letters than any line holds, typed on the five lines of
    // window 1 and the first two of window 2.
    const std::string letters(45, 'q');
    // Each line gets 46 characters, more than the widest one takes, so what remains shows the
    // width of the line. Enter moves on, and after the fifth line it leads into the second window.
    for (int line = 0; line < 5 + 2; ++line) {
        console.keys({CTRL_HOME});
        console.type(" " + letters);
        console.keys({ENTER});
    }
    console.keys({CTRL_ENTER, ENTER}); // the batch directory does not exist: the error box
    ASSERT_TRUE(run(SETUP));
    const std::string upper(45, 'Q');
    struct Line {
        const char* name;
        std::string value;
        std::string kept;
    };
    const settings::ConfigRecord& c = p.cfg;
    // The leading blank takes up one place while typing and is dropped afterwards. The program
    // line takes 28 characters, so 27 letters remain and the backslash follows; the 30-wide
    // directory lines keep 29. The viewer and the program name stay in small letters and get no
    // backslash, and a 3-wide extension keeps two letters.
    for (const Line& l : {Line{"program", c.SAV_PTH.str(), upper.substr(0, 27) + "\\"},
                          Line{"zip", c.ZPTH.str(), upper.substr(0, 29) + "\\"},
                          Line{"temporary", c.TMPATH.str(), upper.substr(0, 29) + "\\"},
                          Line{"batch", c.QIXPTH.str(), upper.substr(0, 29) + "\\"},
                          Line{"viewer", c.VIEWER.str(), letters.substr(0, 29)},
                          Line{"program #1", c.conv[0].NAME.str(), letters.substr(0, 39)},
                          Line{"ext #1", c.conv[0].EXTN.str(), upper.substr(0, 2)}})
        EXPECT_EQ(l.value, l.kept) << l.name;
}

TEST_F(Setup, LongProgramDirectoryCutsTheHelpPath) {
    const std::string dir = "C:\\ABCDEFGH\\IJKLMNOP\\QRSTUVW"; // 28 characters, the most
    ASSERT_EQ(dir.size(), 28u);
    // The settings file is written into the program directory, so that directory has to exist for
    // the stored record to be read back below.
    tree.dir("c/ABCDEFGH/IJKLMNOP/QRSTUVW");
    retype(dir);
    console.keys({CTRL_ENTER, CTRL_ENTER});
    ASSERT_TRUE(run(SETUP));
    EXPECT_EQ(p.cfg.SAV_PTH.str(), dir + "\\");
    // The directory's 28 characters and the 8 of "\QIX.HLP" make 36, one more than the help path
    // holds, so the final P is lost. The field is then full, and padded() adds no blanks to the
    // comparison.
    EXPECT_EQ(std::string(p.cfg.HPTH.padded()), (dir + "\\QIX.HLP").substr(0, 35));
    EXPECT_EQ(stored("c/ABCDEFGH/IJKLMNOP/QRSTUVW/QIXCFG.DAT").HPTH, p.cfg.HPTH);
}

TEST_F(Setup, EscapeOnTheFirstFieldAbandonsWithoutWriting) {
    console.keys({ENTER, ESC, ESC}); // back from the zip directory, then out of the window
    ASSERT_TRUE(run(SETUP));
    // The count is 1 only after leaving from the first window. Escape in the conversion window,
    // tested next, leaves it at 0 although nothing is written there either.
    EXPECT_EQ(p.TMP_BAT_COUNT, 1);
    EXPECT_FALSE(tree.exists("c/WORK/QIXCFG.DAT"));
    EXPECT_FALSE(tree.exists("c/QIX.BAT"));
}

// Lines accepted in the first window go into p.cfg at once, while the files wait for the second
// window to be accepted. Escape between the two therefore leaves memory changed and the disk as it
// was.
TEST_F(Setup, EscapeOnTheConversionWindowWritesNothingButKeepsWhatWasTyped) {
    console.keys({ENTER});
    retype("C:\\ZIPS");
    console.keys({CTRL_ENTER, ESC});
    ASSERT_TRUE(run(SETUP));
    EXPECT_EQ(p.TMP_BAT_COUNT, 0);
    EXPECT_EQ(p.cfg.ZPTH, "C:\\ZIPS\\");
    // The default converters are filled into p.cfg when the second window opens, and Escape does
    // not take them out again.
    EXPECT_EQ(p.cfg.conv[0].NAME, "LHA e");
    EXPECT_FALSE(tree.exists("c/WORK/QIXCFG.DAT"));
    EXPECT_FALSE(tree.exists("c/QIX.BAT"));
}

// The retyped text shows where the cursor was: had Up wrapped round or left the window, the text
// would have landed in another field.
TEST_F(Setup, UpOnTheFirstLineOfEitherWindowStaysThere) {
    console.keys({UP, UP});
    retype("C:\\QIX");
    console.keys({CTRL_ENTER, UP});
    retype("ARJ x");
    // One Ctrl-Enter is enough here, as the first window was already accepted before the second
    // Up.
    console.keys({CTRL_ENTER});
    ASSERT_TRUE(run(SETUP));
    EXPECT_EQ(p.TMP_BAT_COUNT, 0);
    EXPECT_EQ(p.cfg.SAV_PTH, "C:\\QIX\\");
    EXPECT_EQ(p.cfg.conv[0].NAME, "ARJ x");
}

// The file and memory differ in four fields, so each check tells which side a stored value came
// from. Setup has to merge its own fields into the record on disk; writing p.cfg whole would
// overwrite the other three.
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
    // These three fields keep the file's values, even where memory holds a blank or a different
    // one.
    EXPECT_EQ(now.AUTHENT, " -!");
    EXPECT_EQ(now.DESTPTH, "D:\\OUT");
    EXPECT_EQ(now.OPT, "PKZIP -ex");
    EXPECT_EQ(now.SORT, 3);
    // The record on disk had no help path; setup derives it from the program directory.
    EXPECT_EQ(now.HPTH, "C:\\WORK\\QIX.HLP");
    // The merge goes one way: the file's value must not flow back into the running program.
    EXPECT_EQ(p.cfg.OPT, "PKZIP -a");
}

// A file that cannot be read as settings counts as no settings, so the result equals that of a
// first run.
TEST_F(Setup, ADamagedSettingsFileIsWrittenAfresh) {
    tree.file("c/WORK/QIXCFG.DAT", "not a settings file");
    console.keys({CTRL_ENTER, CTRL_ENTER});
    ASSERT_TRUE(run(SETUP));
    EXPECT_EQ(stored("c/WORK/QIXCFG.DAT"), testkit::first_run_record("C:\\WORK\\"));
}

TEST_F(Setup, MovingTheBatchFileDeletesTheOldOne) {
    settings::ConfigRecord on_disk;
    on_disk.ZPTH = "C:\\WORK\\";
    on_disk.SAV_PTH = on_disk.TMPATH = "C:\\WORK\\";
    on_disk.QIXPTH = "C:\\";
    store("c/WORK/QIXCFG.DAT", on_disk);
    // The old file holds the launcher text that setup itself writes, unlike the "mine" file of the
    // first-run case, which has to survive.
    tree.file("c/QIX.BAT", testkit::launcher("C:\\WORK\\", "C:\\WORK\\"));
    tree.dir("c/BIN");
    p.cfg = on_disk;
    enter(3);
    retype("C:\\BIN");
    console.keys({CTRL_ENTER, CTRL_ENTER});
    ASSERT_TRUE(run(SETUP));
    // The launcher names the temporary and program directories but not its own, so its text is the
    // same after the move.
    EXPECT_EQ(tree.read("c/BIN/QIX.BAT"), testkit::launcher("C:\\WORK\\", "C:\\WORK\\"));
    EXPECT_FALSE(tree.exists("c/QIX.BAT"));
    EXPECT_EQ(stored("c/WORK/QIXCFG.DAT").QIXPTH, "C:\\BIN\\");
}

// Comparing the two directory texts would report a move, and deleting the "old" batch file would
// then remove the one just written. The comparison has to be of the places the paths lead to.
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

// The settings are stored even though the batch file cannot be written, and the missing directory
// is not created.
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
    // No keys are queued, so setup stops at its first wait and the snapshot shows the window as it
    // opens. The directories appear without their closing backslash, C:\WORK for the stored
    // C:\WORK\, but a root keeps its own.
    ASSERT_FALSE(run(SETUP));
    // 22 x 65 at screen row 2, column 9: the program directory being edited, the other
    // fields in the window's colour.
    const std::vector<std::string> glyphs = {
        "{======================== Program Setup =======================}~",
        "| Enter the full path where Korvel Zip Assistant is located... |@",
        "|                                                              |@",
        "|                 C:\\WORK                                      |@",
        "|                                                              |@",
        "|    Enter the full path where PKZIP programs are located...   |@",
        "|                                                              |@",
        "|                C:\\WORK                                       |@",
        "|                                                              |@",
        "|  Enter the full path where a temporary file may be placed... |@",
        "|                                                              |@",
        "|                C:\\WORK                                       |@",
        "|                                                              |@",
        "|      Enter the full path where QIX.BAT may be placed...      |@",
        "|                                                              |@",
        "|                C:\\                                           |@",
        "|                                                              |@",
        "|         Enter the viewer to be used to view files...         |@",
        "|                                                              |@",
        "|                                                              |@",
        "[==============================================================]@",
        "~~@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@",
    };
    // One letter for each cell of the picture above, so a change to the layout has to be made in
    // both tables. The run of B marks the line being edited and shows its full width of 28, beyond
    // the text in it.
    const std::vector<std::string> colours = {
        "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW~",
        "WWYYYYYYYYYYYYYYYYYYYYYYYYYWYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYWWK",
        "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWK",
        "WWWWWWWWWWWWWWWWWWBBBBBBBBBBBBBBBBBBBBBBBBBBBBWWWWWWWWWWWWWWWWWWK",
        "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWK",
        "WWWWWYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYWWWWK",
        "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWK",
        "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWK",
        "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWK",
        "WWWYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYWWK",
        "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWK",
        "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWK",
        "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWK",
        "WWWWWWWYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYWWWWWWWK",
        "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWK",
        "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWK",
        "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWK",
        "WWWWWWWWWWYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYWWWWWWWWWWK",
        "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWK",
        "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWK",
        "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWK",
        "~~KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK",
    };
    testkit::expect_picture(seen(), 2, 9, glyphs, colours, untouched);
}

TEST_F(Setup, ConversionSetupWindowCells) {
    // Accepts the first window with its defaults, after which the script runs out in the second
    // one.
    console.keys({CTRL_ENTER});
    ASSERT_FALSE(run(SETUP));
    // 22 x 70 at screen row 1, column 7, its frame in black cells: the first program being
    // edited, the two defaults filled in.
    const std::vector<std::string> glyphs = {
        "{======================== Conversion Setup =========================}~",
        "| Enter the full path, filename, and needed parameters of the       |@",
        "| compression program. Enter the extension of the compressed files. |@",
        "|                                                                   |@",
        "|        Program #1  LHA e                                          |@",
        "|        Ext #1      LZH                                            |@",
        "|        Program #2  PKUNPAK -e                                     |@",
        "|        Ext #2      ARC                                            |@",
        "|        Program #3                                                 |@",
        "|        Ext #3                                                     |@",
        "|        Program #4                                                 |@",
        "|        Ext #4                                                     |@",
        "|        Program #5                                                 |@",
        "|        Ext #5                                                     |@",
        "|        Program #6                                                 |@",
        "|        Ext #6                                                     |@",
        "|        Program #7                                                 |@",
        "|        Ext #7                                                     |@",
        "|        Program #8                                                 |@",
        "|        Ext #8                                                     |@",
        "[===================================================================]@",
        "~~@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@",
    };
    const std::vector<std::string> colours = {
        "KKKKKKKKKKKKKKKKKKKKKKKKKWWWWWWWWWWWWWWWWWWKKKKKKKKKKKKKKKKKKKKKKKKKK~",
        "KWYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYWWWWWWWKK",
        "KWYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYWKK",
        "KWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK",
        "KWWWWWWWWYYYYYYYYYYWWBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBWWWWWWWKK",
        "KWWWWWWWWYYYYYYWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK",
        "KWWWWWWWWYYYYYYYYYYWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK",
        "KWWWWWWWWYYYYYYWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK",
        "KWWWWWWWWYYYYYYYYYYWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK",
        "KWWWWWWWWYYYYYYWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK",
        "KWWWWWWWWYYYYYYYYYYWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK",
        "KWWWWWWWWYYYYYYWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK",
        "KWWWWWWWWYYYYYYYYYYWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK",
        "KWWWWWWWWYYYYYYWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK",
        "KWWWWWWWWYYYYYYYYYYWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK",
        "KWWWWWWWWYYYYYYWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK",
        "KWWWWWWWWYYYYYYYYYYWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK",
        "KWWWWWWWWYYYYYYWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK",
        "KWWWWWWWWYYYYYYYYYYWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK",
        "KWWWWWWWWYYYYYYWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK",
        "KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK",
        "~~KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK",
    };
    testkit::expect_picture(seen(), 1, 7, glyphs, colours, untouched);
}

TEST_F(Setup, F1ShowsEachWindowsOwnTopic) {
    help_for({"SETUP", "SET2"});
    // The reader made by help_for ignores the name it is asked for, but the user interface is
    // still given one here.
    p.ui.SET_HELP_FILE("QIX.HLP");
    struct Case {
        std::vector<int> keys;
        const char* topic;
    };
    // F1 is pressed on the first line and further down in each window, which shows that the topic
    // belongs to the window and not to the line.
    for (const Case& c : {Case{{F1}, "SETUP"}, Case{{DOWN, DOWN, DOWN, F1}, "SETUP"},
                          Case{{CTRL_ENTER, F1}, "SET2"}, Case{{CTRL_ENTER, DOWN, F1}, "SET2"}}) {
        SCOPED_TRACE(testing::Message() << c.topic << " after " << c.keys.size() - 1 << " keys");
        p.cfg = {};
        // Drops the previous case's screen; otherwise its help text could satisfy the check when
        // this run takes no snapshot.
        console.seen.reset();
        for (int key : c.keys) console.keys({key});
        // The help stays up waiting for a key, so the script runs out there and the snapshot shows
        // the help text.
        ASSERT_FALSE(run(SETUP));
        EXPECT_TRUE(shows(std::string("help of ") + c.topic));
    }
}

// Before there are settings, F1 reads the help file of the program directory the command
// line gave; settings that name one keep theirs.
TEST_F(Setup, TheFirstRunsHelpComesFromTheProgramDirectory) {
    // Answers only two exact names, each with its own text, so the text on the screen tells which
    // file was asked for. Any other name counts as a missing file.
    p.ui.set_help_reader([](const std::string& name) -> std::optional<std::string> {
        if (name == "C:\\QIX\\QIX.HLP") return "@SETUP Program Setup\nhelp from C:\\QIX\n";
        if (name == "D:\\OWN.HLP") return "@SETUP Program Setup\nhelp of the settings\n";
        return std::nullopt;
    });
    p.ARG_DIR = "C:\\QIX\\";
    struct Case {
        const char* settings_help; // HPTH
        const char* shown;
    };
    for (const Case& c :
         {Case{"", "help from C:\\QIX"}, Case{"D:\\OWN.HLP", "help of the settings"}}) {
        SCOPED_TRACE(c.shown);
        p.cfg = {};
        p.cfg.HPTH = c.settings_help;
        p.ui.SET_HELP_FILE(p.cfg.HPTH.clip());
        console.seen.reset();
        console.keys({F1});
        ASSERT_FALSE(run(SETUP));
        EXPECT_TRUE(shows(c.shown));
        EXPECT_FALSE(shows("No help is available"));
    }
}

TEST_F(Setup, ConverterNamesKeepTheirLetterCaseAndExtensionsTurnUpper) {
    console.keys({CTRL_ENTER});
    // Two converters of two lines each, so four presses lead to the third program, conv[2].
    console.keys({ENTER, ENTER, ENTER, ENTER}); // past the two defaults
    console.type("c:\\bin\\arj x");
    console.keys({ENTER});
    console.type("arj");
    console.keys({CTRL_ENTER});
    ASSERT_TRUE(run(SETUP));
    const settings::ConfigRecord now = stored("c/WORK/QIXCFG.DAT");
    EXPECT_EQ(now.conv[2].NAME, "c:\\bin\\arj x");
    EXPECT_EQ(now.conv[2].EXTN, "ARJ");
    // Passing over a default with Enter stores it unchanged.
    EXPECT_EQ(now.conv[1].NAME, "PKUNPAK -e");
}

// Lines shown in capitals are stored as shown, also when Ctrl-Enter takes them unvisited;
// the viewer, a host command, keeps its letters as typed.
TEST_F(Setup, CtrlEnterStoresWhatTheLinesShowAndTheViewerKeepsItsCase) {
    // The small letters are put straight into the record and no line is edited, so the capitals
    // found in the file come from accepting the windows.
    p.cfg.ZPTH = "c:\\tools\\";
    p.cfg.VIEWER = "less -R";
    p.cfg.conv[2] = {"arj x", "arj"};
    console.keys({CTRL_ENTER, CTRL_ENTER});
    ASSERT_TRUE(run(SETUP));
    const settings::ConfigRecord now = stored("c/WORK/QIXCFG.DAT");
    EXPECT_EQ(now.ZPTH, "C:\\TOOLS\\");
    EXPECT_EQ(now.VIEWER, "less -R");
    EXPECT_EQ(now.conv[2].NAME, "arj x");
    EXPECT_EQ(now.conv[2].EXTN, "ARJ");
}

} // namespace
