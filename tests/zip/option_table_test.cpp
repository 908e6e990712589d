/*
 * Checks how the table of numbered options becomes the command line for PKZIP or PKUNZIP.
 * ENTER_MENU builds a prefix from the program path, the base switch and, on the zip side, the
 * authenticity switch. Dialogs and toggles then fill entries, and COMPOSE_COMMAND joins prefix,
 * fragments in entry order, archive name, file list and exclude switch. It also refreshes the
 * marks and the two display lines, where the password is hidden. CLEAR_OPTIONS empties the table
 * and flips the base switch, which shows after the next composition. Both sides share one table,
 * so it has to be cleared before changing sides.
 */
#include "zip/menu/option_table.h"

#include "frame/state/program.h"
#include "frame/ui/paint_text.h"
#include "frame/ui/screen_def.h"
#include "pc/headless_console.h"
#include "tests/testkit/temp_tree.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using zip::Side;

struct OptionTable : ::testing::Test {
    // The order of these members matters: the file system is built from the tree's root, and the
    // program from the console and the file system, so each must exist before the next.
    testkit::TempTree tree;
    pc::HeadlessConsole console;
    dos::FileSystem fs{dos::DriveTable{{'C', tree.root()}}, tree.root()};
    frame::Program p{console, fs};

    frame::OptionEntry& entry(int n) { return p.opt.entry(n); }
    // Writes an entry directly, in the state a dialog would leave it. Passing 0 for `selected`
    // gives the state after Esc, a fragment without its flag.
    void set(int n, std::string_view fragment, std::uint8_t selected = 1) {
        entry(n).FRAGMENT = fragment;
        entry(n).SELECTED = selected;
    }
};

// One composition: program path and authenticity as set up, the table filled by `fill`.
struct ComposeCase {
    const char* name;
    Side side;
    const char* path;
    const char* auth;
    // Runs after the menu is entered, so that it changes a table already set up for the case's
    // side.
    std::function<void(OptionTable&)> fill;
    std::string expected;
};

TEST_F(OptionTable, ComposesTheCommandFromTheTableInEntryOrder) {
    const ComposeCase cases[] = {
        {"move with update and recursion", Side::Zip, "C:\\UTIL\\", "",
         [](OptionTable& t) {
             // Entry 18 is filled before 14 on purpose: the expected command has -mu before -r,
             // which shows that the entry number decides and not the order of filling.
             t.set(18, " -r");
             t.set(14, " -mu");
             // For the archive name and the file list the entry is just selected, with a blank
             // fragment; the text itself comes from ZIP_NAME and FILE_LIST.
             t.p.opt.ZIP_NAME = "A.ZIP";
             t.set(1, "");
             t.p.opt.FILE_LIST = "\\DOC\\*.TXT";
             t.set(2, "");
         },
         "C:\\UTIL\\PKZIP -^ -mu -r A.ZIP \\DOC\\*.TXT"},
        {"empty table, two trailing blanks dropped", Side::Zip, "", "", [](OptionTable&) {},
         "PKZIP -^"},
        {"empty table with authenticity", Side::Zip, "C:\\UTIL\\", " -!", [](OptionTable&) {},
         "C:\\UTIL\\PKZIP -^ -!"},
        {"both blanks written when the archive name is missing", Side::Zip, "", "",
         [](OptionTable& t) { t.p.opt.FILE_LIST = "*.TXT"; }, "PKZIP -^  *.TXT"},
        {"fragment left by Esc still counts", Side::Zip, "", "",
         [](OptionTable& t) { t.set(11, " -Jhs", 0); }, "PKZIP -^ -Jhs"},
        {"exclude switch last, volume label before it", Side::Zip, "", "",
         [](OptionTable& t) {
             // The expected command has two blanks after B: one is written between archive name
             // and file list though the list is empty, and the other begins the exclude switch.
             t.set(26, " -$A");
             t.set(3, " -a");
             t.p.opt.ZIP_NAME = "B";
             t.p.opt.EXCLUDE_SWITCH = " -x*.BAK *.TMP";
             t.set(24, "");
         },
         "PKZIP -^ -a -$A B  -x*.BAK *.TMP"},
        {"unzip, empty table", Side::Unzip, "", " -!", [](OptionTable&) {}, "PKUNZIP -^"},
        {"unzip ignores the exclude switch and entries past 17", Side::Unzip, "C:\\PK\\", "",
         [](OptionTable& t) {
             // Entry 10 has to come before 15 here, and entry 20 must not appear at all, since the
             // unzip side stops at 17.
             t.set(15, " -t");
             t.set(10, " -n");
             t.set(20, " -t010193");
             t.p.opt.EXCLUDE_SWITCH = " -x*.BAK";
             t.p.opt.ZIP_NAME = "A.ZIP";
             t.p.opt.FILE_LIST = "D:\\OUT\\";
         },
         "C:\\PK\\PKUNZIP -^ -n -t A.ZIP D:\\OUT\\"},
        {"a program path holding -! keeps its name", Side::Zip, "C:\\A-!\\", "",
         [](OptionTable&) {}, "C:\\A-!\\PKZIP -^"},
        {"the longest program path keeps its base switches", Side::Zip,
         "C:\\ARCHIVING\\PROGRAMS\\PKWARE\\ZIP20\\", " -!", [](OptionTable&) {},
         "C:\\ARCHIVING\\PROGRAMS\\PKWARE\\ZIP20\\PKZIP -^ -!"},
    };
    for (const ComposeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Path and authenticity switch go in before ENTER_MENU, because it builds the command's
        // prefix from them.
        p.cfg.ZPTH = c.path;
        p.AUTH_SWITCH() = c.auth;
        zip::ENTER_MENU(p, c.side);
        c.fill(*this);
        zip::COMPOSE_COMMAND(p, c.side);
        EXPECT_EQ(p.CMD_LINE.str(), c.expected);
        zip::CLEAR_OPTIONS(p, c.side);
        // A second clear on the zip side empties all 26 entries and the exclude switch. Without it
        // the unzip case could leave its entry 20 to the zip cases that follow. The base switch it
        // flips does not matter, as the next case enters the menu anew.
        zip::CLEAR_OPTIONS(p, Side::Zip);
    }
}

TEST_F(OptionTable, EnterMenuSetsTheSideAndTheBaseCommand) {
    p.cfg.ZPTH = "C:\\UTIL\\";
    p.AUTH_SWITCH() = " -!";
    zip::ENTER_MENU(p, Side::Zip);
    EXPECT_EQ(p.CMD_LINE, "C:\\UTIL\\PKZIP -^ -!");
    EXPECT_EQ(p.opt.CMD_SHOW1, "C:\\UTIL\\PKZIP -^ -!");
    EXPECT_EQ(p.opt.OPT_NO_PASSWORD, 19);
    EXPECT_EQ(p.opt.OPT_NO_MASK, 11);
    EXPECT_EQ(p.opt.OPT_NO_ZIPNAME, 1);
    EXPECT_EQ(p.opt.OPT_NO_FILES, 2);
    EXPECT_EQ(p.opt.UNZIP_SIDE, 0);

    zip::ENTER_MENU(p, Side::Unzip);
    // The authenticity switch is still set here, but the unzip command does not take it.
    EXPECT_EQ(p.CMD_LINE, "C:\\UTIL\\PKUNZIP -^");
    EXPECT_EQ(p.opt.CMD_PREFIX, "C:\\UTIL\\PKUNZIP -^");
    EXPECT_EQ(p.opt.OPT_NO_PASSWORD, 14);
    EXPECT_EQ(p.opt.OPT_NO_MASK, 8);
    // This flag is what the dialogs go by when their wording depends on the side, such as the
    // title of the file names window.
    EXPECT_EQ(p.opt.UNZIP_SIDE, 1);
}

TEST_F(OptionTable, MarkCellsFollowSelectedAndPickedFilesAreEmptied) {
    zip::ENTER_MENU(p, Side::Zip);
    set(5, " -c");
    set(7, " -ei", 0);
    set(1, "");
    p.opt.PICKED_FILES = "A.ZIP";
    zip::COMPOSE_COMMAND(p, Side::Zip);
    // The entries count from 1 to 26. Entry 7 has a fragment but is not selected, so its mark
    // stays blank; entry 1 is the reverse, selected with a blank fragment, and is marked.
    for (int i = 1; i <= 26; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.opt.MARK[i], i == 1 || i == 5 ? ui::cp::CHECK_MARK : ' ');
    }
    // The pick was set just before composing, so it is COMPOSE_COMMAND that empties it.
    EXPECT_TRUE(p.opt.PICKED_FILES.blank());
}

TEST_F(OptionTable, F2TogglesTheBaseSwitchAndEmptiesEverything) {
    p.cfg.ZPTH = "C:\\UTIL\\";
    p.AUTH_SWITCH() = " -!";
    zip::ENTER_MENU(p, Side::Zip);
    set(14, " -m");
    set(24, "");
    p.opt.ZIP_NAME = "A.ZIP";
    p.opt.FILE_LIST = "*.C";
    p.opt.EXCLUDE_SWITCH = " -x*.O";
    p.opt.PICKED_FILES = "X";
    zip::COMPOSE_COMMAND(p, Side::Zip);

    // Clearing does not rebuild the command by itself; the composition after it makes the change
    // visible in CMD_LINE and the marks.
    const auto f2 = [&] {
        zip::CLEAR_OPTIONS(p, Side::Zip);
        zip::COMPOSE_COMMAND(p, Side::Zip);
    };
    f2();
    // The base switch is gone while the authenticity switch stays. The second round brings the
    // base switch back in its old place, before the other.
    EXPECT_EQ(p.CMD_LINE, "C:\\UTIL\\PKZIP -!");
    for (int i = 1; i <= 26; ++i) {
        EXPECT_TRUE(entry(i).FRAGMENT.blank());
        EXPECT_EQ(entry(i).SELECTED, 0);
        EXPECT_EQ(p.opt.MARK[i], ' ');
    }
    EXPECT_TRUE(p.opt.ZIP_NAME.blank());
    EXPECT_TRUE(p.opt.FILE_LIST.blank());
    EXPECT_TRUE(p.opt.EXCLUDE_SWITCH.blank());
    f2();
    EXPECT_EQ(p.CMD_LINE, "C:\\UTIL\\PKZIP -^ -!");

    zip::ENTER_MENU(p, Side::Unzip);
    zip::CLEAR_OPTIONS(p, Side::Unzip);
    zip::COMPOSE_COMMAND(p, Side::Unzip);
    // The unzip side flips its own base switch in the same way and leaves the bare program name.
    EXPECT_EQ(p.CMD_LINE, "C:\\UTIL\\PKUNZIP");
}

TEST_F(OptionTable, ANameHoldingTheBaseSwitchDoesNotFoolF2) {
    const struct {
        const char* what;
        qix::FixedText<40> zip_name;
        qix::FixedText<100> file_list;
    } cases[] = {
        {"file list", "", "A-^.TXT"},
        {"archive name right after the program name", "-^A.ZIP", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        zip::ENTER_MENU(p, Side::Zip);
        // This takes the base switch out first, so that the only -^ in the next command is the one
        // inside a name. The following clear must then put the switch in; going by the text of the
        // command it would find -^ and take it out instead.
        zip::CLEAR_OPTIONS(p, Side::Zip);
        zip::COMPOSE_COMMAND(p, Side::Zip);
        EXPECT_EQ(p.CMD_LINE, "PKZIP");
        p.opt.ZIP_NAME = c.zip_name;
        p.opt.FILE_LIST = c.file_list;
        zip::COMPOSE_COMMAND(p, Side::Zip);
        zip::CLEAR_OPTIONS(p, Side::Zip);
        zip::COMPOSE_COMMAND(p, Side::Zip);
        EXPECT_EQ(p.CMD_LINE, "PKZIP -^");
    }
}

TEST_F(OptionTable, AuthenticityToggledTwiceGivesTheFormerCommand) {
    p.AUTH_SWITCH() = " -!";
    zip::ENTER_MENU(p, Side::Zip);
    set(18, " -r");
    zip::COMPOSE_COMMAND(p, Side::Zip);
    EXPECT_EQ(p.CMD_LINE, "PKZIP -^ -! -r");

    const auto bang = [&] {
        // The switch is changed directly and just the command is composed again; the menu is not
        // entered a second time, so the prefix has to follow the change.
        p.AUTH_SWITCH() = p.AUTH_SWITCH().blank() ? " -!" : "";
        zip::COMPOSE_COMMAND(p, Side::Zip);
    };
    bang();
    EXPECT_EQ(p.CMD_LINE, "PKZIP -^ -r");
    bang();
    EXPECT_EQ(p.CMD_LINE, "PKZIP -^ -! -r");

    // After F2 the prefix ends in the switch it took over; "!" still leaves at most one.
    zip::CLEAR_OPTIONS(p, Side::Zip);
    zip::COMPOSE_COMMAND(p, Side::Zip);
    // The prefix now ends in the authenticity switch itself. Toggling it must remove it from there
    // and put back one, not add a second.
    EXPECT_EQ(p.CMD_LINE, "PKZIP -!");
    bang();
    EXPECT_EQ(p.CMD_LINE, "PKZIP");
    bang();
    EXPECT_EQ(p.CMD_LINE, "PKZIP -!");
}

TEST_F(OptionTable, TheCommandIsCutAt120AndTheSecondLineShows71To120) {
    zip::ENTER_MENU(p, Side::Zip);
    p.opt.ZIP_NAME = std::string(40, 'Z');
    p.opt.FILE_LIST = std::string(50, 'F');
    p.opt.EXCLUDE_SWITCH = " -x" + std::string(60, 'X');
    zip::COMPOSE_COMMAND(p, Side::Zip);

    const std::string full = "PKZIP -^ " + std::string(40, 'Z') + " " + std::string(50, 'F') +
                             " -x" + std::string(60, 'X');
    // The whole command would be 163 characters. The names take up 10 to 49 and 51 to 100, and the
    // exclude switch starts at 101, so of its 60 X just 17 are left at the cut.
    EXPECT_EQ(p.CMD_LINE.str(), full.substr(0, 120));
    // The first display line holds 70 characters, which ends it after the twentieth F; the second
    // takes up right there, with no character lost or repeated.
    EXPECT_EQ(p.opt.CMD_SHOW1.str(), full.substr(0, 70));
    EXPECT_EQ(p.opt.CMD_SHOW2.str(), full.substr(70, 50));
}

TEST_F(OptionTable, ThePasswordIsHiddenOnlyInTheDisplayLines) {
    // The password sits in entry 19 on one side and 14 on the other, so the hiding has to go by
    // the side's entry number.
    const struct {
        Side side;
        int entry;
        const char* prefix;
    } sides[] = {{Side::Zip, 19, "PKZIP -^ -a -s"}, {Side::Unzip, 14, "PKUNZIP -^ -a -s"}};
    for (const auto& s : sides) {
        SCOPED_TRACE(s.entry);
        zip::ENTER_MENU(p, s.side);
        set(3, " -a");
        set(s.entry, " -sOpen Sesame");
        p.opt.ZIP_NAME = "A.ZIP";
        zip::COMPOSE_COMMAND(p, s.side);
        EXPECT_EQ(p.CMD_LINE.str(), std::string(s.prefix) + "Open Sesame A.ZIP");
        // The 11 hidden characters include the blank inside the password, so hiding cannot stop at
        // the first blank. The archive name after it stays readable.
        EXPECT_EQ(p.opt.CMD_SHOW1.str(),
                  std::string(s.prefix) + std::string(11, ui::entry::HIDDEN_CHAR) + " A.ZIP");
        zip::CLEAR_OPTIONS(p, s.side);
    }
}

TEST_F(OptionTable, APasswordReachingTheSecondLineIsHiddenThereToo) {
    zip::ENTER_MENU(p, Side::Zip);
    set(4, " -b" + std::string(45, 'T'));
    set(19, " -s" + std::string(20, 'p'));
    p.opt.ZIP_NAME = "A";
    zip::COMPOSE_COMMAND(p, Side::Zip);
    // "PKZIP -^" (8) + the path switch (48) + " -s" puts the password at 60..79.
    EXPECT_EQ(p.CMD_LINE.sub(60, 20), std::string(20, 'p'));
    // Positions 60 to 70 fall on the first line, which hides 11 characters; the other 9 open the
    // second line, followed by the archive name in plain text.
    EXPECT_EQ(p.opt.CMD_SHOW1.sub(60, 11), std::string(11, ui::entry::HIDDEN_CHAR));
    EXPECT_EQ(p.opt.CMD_SHOW2.str(), std::string(9, ui::entry::HIDDEN_CHAR) + " A");
}

TEST_F(OptionTable, APasswordAtTheCutIsHiddenUpToCharacter120) {
    const struct {
        const char* what;
        std::string jhs; // entry 11, before the password
        std::string zip_name;
        int password_length;
        int password_at;
        int password_kept;
    } cases[] = {
        // "PKZIP -^" (8), the path switch (50), " -s": the password at 62..79, then the
        // archive name ends exactly at 120 and the blank before the file list is lost.
        {"spanning the two lines, command exactly 120", "", std::string(40, 'Z'), 18, 62, 18},
        // The password starts at 112 and loses its last 11 characters with the cut.
        {"cut inside the password", " -J" + std::string(47, 'h'), "A", 20, 112, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        zip::ENTER_MENU(p, Side::Zip);
        set(4, " -b" + std::string(47, 'T'));
        // An empty text means that entry 11 is left alone; the case then has no third switch in
        // front of the password.
        if (!c.jhs.empty()) set(11, c.jhs);
        set(19, " -s" + std::string(c.password_length, 'p'));
        p.opt.ZIP_NAME = c.zip_name;
        p.opt.FILE_LIST = "F";
        zip::COMPOSE_COMMAND(p, Side::Zip);

        // The positions that follow rest on a command cut at exactly 120, so the case stops here
        // if the length differs.
        ASSERT_EQ(p.CMD_LINE.length(), 120);
        EXPECT_EQ(p.CMD_LINE.sub(c.password_at - 3, 3), " -s");
        EXPECT_EQ(p.CMD_LINE.sub(c.password_at, c.password_kept),
                  std::string(c.password_kept, 'p'));
        std::string shown = std::string(p.CMD_LINE.clip());
        // The positions count from 1, but std::string counts from 0, hence the 1 taken off. Just
        // the part of the password that survived the cut is replaced, 9 of 20 characters in the
        // second case.
        shown.replace(c.password_at - 1, c.password_kept, c.password_kept, ui::entry::HIDDEN_CHAR);
        // The two lines joined must give the command with nothing but the password changed. In the
        // first case the hidden run crosses from 70 to 71, nine characters on either line.
        EXPECT_EQ(std::string(p.opt.CMD_SHOW1.clip()) + std::string(p.opt.CMD_SHOW2.clip()), shown);
        zip::CLEAR_OPTIONS(p, Side::Zip);
    }
}

TEST_F(OptionTable, AnEntryLeftByTheZipMenuIsEmptyOnTheUnzipSide) {
    zip::ENTER_MENU(p, Side::Zip);
    // Entries are filled both ways, through the toggle and directly, and both have to reach the
    // command.
    zip::TOGGLE_SWITCH(p, 21, " -u");
    set(14, " -mu");
    zip::COMPOSE_COMMAND(p, Side::Zip);
    EXPECT_EQ(p.CMD_LINE, "PKZIP -^ -mu -u");
    // Entry 14 is a move switch on the zip side but the password on the unzip side. Left
    // uncleared, " -mu" would go into the PKUNZIP command.
    zip::CLEAR_OPTIONS(p, Side::Zip);

    zip::ENTER_MENU(p, Side::Unzip);
    zip::COMPOSE_COMMAND(p, Side::Unzip);
    EXPECT_EQ(p.CMD_LINE, "PKUNZIP -^");
    EXPECT_EQ(entry(14).SELECTED, 0);
    EXPECT_TRUE(entry(14).FRAGMENT.blank());
    EXPECT_EQ(p.opt.MARK[14], ' ');
}

TEST_F(OptionTable, ToggleSwitchTwiceLeavesTheTableAsBefore) {
    zip::TOGGLE_SWITCH(p, 18, " -r");
    EXPECT_EQ(entry(18).FRAGMENT, " -r");
    EXPECT_EQ(entry(18).SELECTED, 1);
    // The toggle also records which option was used last.
    EXPECT_EQ(p.CUR_OPTION, 18);
    // The same call with the same fragment takes it out again, because the entry is selected by
    // now.
    zip::TOGGLE_SWITCH(p, 18, " -r");
    EXPECT_TRUE(entry(18).FRAGMENT.blank());
    EXPECT_EQ(entry(18).SELECTED, 0);
}

} // namespace
