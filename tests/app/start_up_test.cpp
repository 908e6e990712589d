// Start-up, the main menu and the end of the run, as the user meets them.
#include "app/start_up.h"
#include "frame/state/the_end.h"

#include "os/services.h"
#include "pc/key_codes.h"
#include "tests/settings/program_fixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace pc::key;

class StartUp : public testkit::ProgramTest {
  protected:
    // The command tail of `qixer <argument>` (no argument when empty).
    void start_with(std::string argument) {
        args = {std::string("qixer"), std::move(argument)};
        argv = {args[0].data(), args[1].data()};
        os::set_command_line(args[1].empty() ? 1 : 2, argv.data(), 1);
    }
    // A program directory C:\QIX\ with a settings file of its own.
    settings::ConfigRecord installed() {
        settings::ConfigRecord r;
        r.HPTH = "C:\\QIX\\QIX.HLP";
        r.ZPTH = "C:\\QIX\\";
        r.SAV_PTH = r.TMPATH = "C:\\QIX\\";
        r.QIXPTH = "C:\\";
        r.VIEWER = "LIST";
        r.conv[0] = {"LHA e", "LZH"};
        r.AUTHENT = " -!";
        r.DESTPTH = "D:\\OUT";
        r.OPT = "PKZIP -m";
        r.SORT = 2;
        store("c/QIX/QIXCFG.DAT", r);
        return r;
    }

    std::vector<std::string> args;
    std::vector<char*> argv;
};

TEST_F(StartUp, FirstRunGoesThroughSetupToTheMainMenuAndEndsInTheStartDirectory) {
    tree.dir("c/QIX");
    start_with("C:\\QIX\\");
    for (int i = 0; i < 5 + 16; ++i) console.keys({ENTER});
    console.keys({ESC}); // the main menu
    ASSERT_TRUE(run(frame::PRODX));
    EXPECT_EQ(console.keys_left(), 0);
    EXPECT_EQ(p.START_DIR, "C:\\WORK");
    EXPECT_EQ(p.ARG_DIR, "C:\\QIX\\");
    EXPECT_EQ(fs.current_dir(), "C:\\WORK");
    EXPECT_EQ(p.cfg.SAV_PTH, "C:\\QIX\\");
    EXPECT_EQ(stored("c/QIX/QIXCFG.DAT").HPTH, "C:\\QIX\\QIX.HLP");
    EXPECT_EQ(tree.read("c/QIX.BAT"), testkit::launcher("C:\\QIX\\", "C:\\QIX\\"));
}

TEST_F(StartUp, AbandonedFirstSetupEndsAtOnce) {
    tree.dir("c/QIX");
    start_with("C:\\QIX\\");
    console.keys({ESC});
    ASSERT_TRUE(run(frame::PRODX));
    EXPECT_FALSE(tree.exists("c/QIX/QIXCFG.DAT"));
    EXPECT_FALSE(tree.exists("c/QIX.BAT"));
    EXPECT_EQ(fs.current_dir(), "C:\\QIX"); // no end-of-run: the directory is not restored
}

TEST_F(StartUp, EscapeOnTheConversionWindowRunsOnWithBlankSettings) {
    tree.dir("c/QIX");
    start_with("C:\\QIX\\");
    console.keys({CTRL_ENTER, ESC, ESC});
    ASSERT_TRUE(run(frame::PRODX));
    EXPECT_TRUE(p.cfg.SAV_PTH.blank());
    EXPECT_FALSE(tree.exists("c/QIX/QIXCFG.DAT"));
    EXPECT_EQ(fs.current_dir(), "C:\\WORK");
}

TEST_F(StartUp, SettingsAreReadFromTheProgramDirectory) {
    const settings::ConfigRecord r = installed();
    start_with("C:\\QIX\\");
    console.keys({ESC});
    ASSERT_TRUE(run(frame::PRODX));
    EXPECT_EQ(p.cfg, r);
    EXPECT_EQ(stored("c/QIX/QIXCFG.DAT"), r);
}

TEST_F(StartUp, WithoutArgumentTheSettingsAreInTheCurrentDirectory) {
    settings::ConfigRecord r;
    r.SAV_PTH = "C:\\WORK\\";
    r.VIEWER = "HERE";
    store("c/WORK/QIXCFG.DAT", r);
    start_with("");
    console.keys({ESC});
    ASSERT_TRUE(run(frame::PRODX));
    EXPECT_TRUE(p.ARG_DIR.blank());
    EXPECT_EQ(p.CFG_FILE_NAME, "QIXCFG.DAT");
    EXPECT_EQ(p.cfg.VIEWER, "HERE");
}

TEST_F(StartUp, HostPathArgumentIsTakenInItsDosForm) {
    installed();
    start_with(c_root + "/QIX");
    console.keys({ESC});
    ASSERT_TRUE(run(frame::PRODX));
    EXPECT_EQ(p.ARG_DIR, "C:\\QIX\\");
    EXPECT_EQ(p.cfg.VIEWER, "LIST");
}

TEST_F(StartUp, OnlyThirtyNineCharactersOfTheArgumentAreUsed) {
    const std::string arg = "C:\\DIRECTORY\\THAT\\IS\\MUCH\\LONGER\\THAN\\FORTY\\";
    ASSERT_GT(arg.size(), 40u);
    start_with(arg);
    console.keys({ESC});
    ASSERT_TRUE(run(frame::PRODX)); // no such directory: start-up goes on where it is
    EXPECT_EQ(p.ARG_DIR.str(), arg.substr(0, 39) + "\\");
    EXPECT_EQ(p.CFG_FILE_NAME.str(), arg.substr(0, 39) + "\\QIXCFG.DAT");
    EXPECT_EQ(fs.current_dir(), "C:\\WORK");
}

// The program directory with or without its backslash, up to the 39 characters the tail
// gives it: the settings are found there, not in a name run together or cut short.
TEST_F(StartUp, TheProgramDirectoryIsFoundWithOrWithoutItsBackslash) {
    const std::string long_dir = "C:\\PROGRAMS\\ARCHIVES\\TOOLSET\\KORVEL\\QIX";
    ASSERT_EQ(long_dir.size(), 39u);
    struct Case {
        std::string argument, host_dir;
    } cases[] = {
        {"C:\\QIX", "c/QIX"},
        {"C:\\QIX\\", "c/QIX"},
        {long_dir, "c/PROGRAMS/ARCHIVES/TOOLSET/KORVEL/QIX"},
    };
    for (const Case& c : cases) {
        settings::ConfigRecord r;
        r.VIEWER = "FOUND";
        store(c.host_dir + "/QIXCFG.DAT", r);
        start_with(c.argument);
        console.keys({ESC}); // the main menu: no setup came first
        ASSERT_TRUE(run(frame::PRODX)) << c.argument;
        EXPECT_EQ(p.cfg.VIEWER, "FOUND") << c.argument;
        EXPECT_EQ(console.keys_left(), 0) << c.argument;
    }
}

TEST_F(StartUp, EscapeOnTheMainMenuSavesExactlyTheSixRunTimeSettings) {
    const settings::ConfigRecord r = installed();
    start_with("C:\\QIX\\");
    console.keys({ESC});
    ASSERT_TRUE(run(frame::PRODX));
    EXPECT_EQ(stored("c/QIX/QIXCFG.DAT"), r);
    // What the browser, the zip menu and the converter change during a run, and two fields
    // that only setup writes.
    p.cfg.SORT = 3;
    p.cfg.EXTEND = 1;
    p.cfg.HIDSYS = 1;
    p.cfg.AUTHENT.clear();
    p.cfg.DESTPTH = "C:\\NEW";
    p.cfg.OPT = "PKZIP -a";
    p.cfg.VIEWER = "OTHER";
    p.cfg.ZPTH = "D:\\";
    p.CUR_OPTION = frame::LEAVING_PROGRAM;
    fs.change_dir("D:\\");
    frame::THEEND(p);
    settings::ConfigRecord expected = r;
    expected.SORT = 3;
    expected.EXTEND = 1;
    expected.HIDSYS = 1;
    expected.AUTHENT.clear();
    expected.DESTPTH = "C:\\NEW";
    expected.OPT = "PKZIP -a";
    EXPECT_EQ(stored("c/QIX/QIXCFG.DAT"), expected);
    EXPECT_EQ(fs.current_dir(), "C:\\WORK");
}

TEST_F(StartUp, SetupFromTheMainMenuIsNotUndoneByTheEnd) {
    installed();
    start_with("C:\\QIX\\");
    console.type("s");
    console.keys({ENTER});                             // S: Setup
    for (int i = 0; i < 4; ++i) console.keys({ENTER}); // to the viewer
    console.keys({CTRL_HOME});
    console.type("NEWVIEW");
    console.keys({ENTER, CTRL_ENTER}); // both windows done
    console.keys({ESC});               // the main menu
    ASSERT_TRUE(run(frame::PRODX));
    EXPECT_EQ(console.keys_left(), 0);
    const settings::ConfigRecord now = stored("c/QIX/QIXCFG.DAT");
    EXPECT_EQ(now.VIEWER, "NEWVIEW");
    EXPECT_EQ(now.AUTHENT, " -!");
    EXPECT_EQ(now.SORT, 2);
}

TEST_F(StartUp, SetupLeftWithEscapeReturnsToTheMainMenu) {
    installed();
    start_with("C:\\QIX\\");
    console.type("s");
    console.keys({ENTER, ESC}); // into setup and straight out
    console.keys({ESC});        // the main menu
    ASSERT_TRUE(run(frame::PRODX));
    EXPECT_EQ(console.keys_left(), 0);
    EXPECT_EQ(fs.current_dir(), "C:\\WORK");
}

TEST_F(StartUp, TheMainMenuStartsAFreshCommandAndEndsTheRunOnEscape) {
    tree.file("c/WORK/QIXTMP1.BAT", "X.TXT\r\n"); // not made in this run of the menu
    p.CMD_LINE = "PKZIP -^ OLD.ZIP";
    p.BROWSE_SPEC = "*.TXT";
    p.TMP_BAT_COUNT = 1;
    console.keys({ESC});
    ASSERT_TRUE(run(frame::MMENU));
    EXPECT_TRUE(p.CMD_LINE.blank());
    EXPECT_EQ(p.BROWSE_SPEC, "*.*");
    EXPECT_EQ(p.TMP_BAT_COUNT, 0);
    EXPECT_EQ(p.CUR_OPTION, frame::LEAVING_PROGRAM);
    EXPECT_TRUE(tree.exists("c/WORK/QIXTMP1.BAT"));
}

// Only list files this run wrote go, wherever they were written; a user's file of a list
// file's name stays, and a new list file takes the next number that names no file.
TEST_F(StartUp, EndDeletesTheListFilesThisRunWroteOnly) {
    tree.file("c/WORK/QIXTMP1.BAT", "MINE.TXT\r\n");
    tree.dir("c/TMP");
    ASSERT_EQ(p.list_files.write(fs, p.TMP_BAT_COUNT, "", {"C:\\A.TXT"}), "QIXTMP2.BAT");
    ASSERT_EQ(p.list_files.write(fs, p.TMP_BAT_COUNT, "C:\\TMP\\", {"C:\\B.TXT", "C:\\C.TXT"}),
              "C:\\TMP\\QIXTMP3.BAT");
    EXPECT_EQ(tree.read("c/TMP/QIXTMP3.BAT"), "C:\\B.TXT\r\nC:\\C.TXT\r\n");
    fs.change_dir("C:\\");
    p.CUR_OPTION = 5;
    frame::THEEND(p);
    EXPECT_TRUE(tree.exists("c/WORK/QIXTMP1.BAT"));
    EXPECT_FALSE(tree.exists("c/WORK/QIXTMP2.BAT"));
    EXPECT_FALSE(tree.exists("c/TMP/QIXTMP3.BAT"));
    EXPECT_EQ(p.TMP_BAT_COUNT, 3);
    frame::THEEND(p); // a second pass finds nothing and says nothing
    EXPECT_EQ(fs.error(), 0);
}

// Leaving the first setup sets the count to 1 as its flag; that is no list file of this run.
TEST_F(StartUp, EndAfterAnAbandonedSetupLeavesAFileOfAListFilesName) {
    tree.file("c/WORK/QIXTMP1.BAT", "MINE.TXT\r\n");
    p.TMP_BAT_COUNT = 1;
    p.CUR_OPTION = 5;
    frame::THEEND(p);
    EXPECT_TRUE(tree.exists("c/WORK/QIXTMP1.BAT"));
}

TEST_F(StartUp, EndWithoutASettingsFileWritesNone) {
    p.cfg.SAV_PTH = "C:\\QIX\\";
    tree.dir("c/QIX");
    p.CFG_FILE_NAME = "C:\\QIX\\QIXCFG.DAT";
    p.START_DIR = "C:\\WORK";
    p.CUR_OPTION = frame::LEAVING_PROGRAM;
    frame::THEEND(p);
    EXPECT_FALSE(tree.exists("c/QIX/QIXCFG.DAT"));
    EXPECT_EQ(fs.current_dir(), "C:\\WORK");
}

} // namespace
