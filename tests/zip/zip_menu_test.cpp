// The zip option menu as a user meets it: keys in, then the command line, the display lines
// and the mark cells; and the run of the command.
#include "pc/key_codes.h"
#include "tests/zip/zip_test_kit.h"
#include "unzip/dzip_menu.h"
#include "zip/zip_menu.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using namespace pc::key;
using ziptest::attr;
using ziptest::CHECK;
using ziptest::text;

// The menu window sits at screen row 2: window row r is screen row r + 1.
constexpr int ROW = 1;

// Screen cell of the mark of entry n: left column 6 for 1-13, right column 43 for 14-26.
int mark_row(int n) {
    // Entries 1 and 14 both give 8 + 0 + 1 = 9, the first line's screen row; 13 and 26 give 8 + 12
    // + 1 = 21, the last.
    return 8 + (n - 1) % 13 + ROW;
}
int mark_col(int n) {
    return n <= 13 ? 6 : 43;
}

// Replaces the file browser through p.DIRECT, so that a test decides beforehand what F3 brings
// back and can see what was asked for.
struct ZipMenu : ziptest::ZipTest {
    // Picks handed back by the stand-in browser, one per F3; BROWSE_SPEC as it was asked.
    std::vector<std::string> picks;
    std::vector<std::string> specs;

    void SetUp() override {
        // Each call records the request and uses up one pick from the front. With none left it
        // hands back an empty string, which the menu takes as nothing picked. It works on the
        // program passed in, so another Program can share it.
        p.DIRECT = [this](frame::Program& q) {
            specs.push_back(q.BROWSE_SPEC.str());
            q.opt.PICKED_FILES = picks.empty() ? "" : picks.front();
            if (!picks.empty()) picks.erase(picks.begin());
        };
    }
    std::string mark(const pc::TextScreen& s, int n) {
        return text(s, mark_row(n), mark_col(n), 1);
    }
    std::string display1(const pc::TextScreen& s) { return text(s, 2 + ROW, 6, 70); }
};

TEST_F(ZipMenu, TheWindowAsDrawn) {
    // Dots as the background tell cells the menu never wrote from blanks it painted; the later
    // checks for "." rely on this.
    console.screen().clear({'.', 0x07});
    keys({ESC});
    zip::ZIP_MENU(p);
    const auto& s = console.before_key(0);
    // The command-line window, rows 2-5 of the screen, columns 4-77, and its shadow.
    EXPECT_EQ(text(s, 2, 4, 1), "\xD5");
    EXPECT_EQ(text(s, 2, 32, 18), " Zip Command Line ");
    EXPECT_EQ(attr(s, 2, 32), 0x1F);
    EXPECT_EQ(text(s, 3, 6, 9), "PKZIP -^ ");
    EXPECT_EQ(attr(s, 3, 6), 0x1E);
    EXPECT_EQ(attr(s, 4, 55), 0x1E);
    // The line starts in column 6, so its 50 cells end at column 55 and 56 already has the frame's
    // colour.
    EXPECT_EQ(attr(s, 4, 56), 0x1F) << "the second display line is 50 wide";
    EXPECT_EQ(text(s, 5, 4, 1), "\xD4");
    EXPECT_EQ(text(s, 5, 77, 1), "\xBE");
    EXPECT_EQ(attr(s, 3, 78), 0x00);
    // The shadow begins one row below the frame's top: row 2 still shows the background in column
    // 78, row 3 does not.
    EXPECT_EQ(text(s, 2, 78, 1), ".");
    EXPECT_EQ(attr(s, 6, 6), 0x00);
    EXPECT_EQ(attr(s, 7, 78), 0x00);
    EXPECT_EQ(text(s, 6, 5, 1), ".");
    // The option window, rows 8-21, without a bottom border.
    EXPECT_EQ(text(s, 8, 4, 1), "\xD5");
    EXPECT_EQ(text(s, 8, 33, 17), " Zip Option Menu ");
    EXPECT_EQ(text(s, 21, 4, 1), "\xB3");
    EXPECT_EQ(text(s, 21, 77, 1), "\xB3");
    EXPECT_EQ(text(s, 22, 4, 1), ".");
    EXPECT_EQ(attr(s, 22, 78), 0x00);
    EXPECT_EQ(attr(s, 8, 78), 0x07);
    EXPECT_EQ(text(s, 2, 77, 1), "\xB8");
    EXPECT_EQ(text(s, 8, 77, 1), "\xB8");
    EXPECT_EQ(text(s, 10, 5, 3), "   ");
    EXPECT_EQ(attr(s, 10, 5), 0x1F) << "the option frame is filled";
    EXPECT_EQ(attr(s, 4, 76), 0x1F) << "the command-line frame is filled";
    // The shadows in full blocks: right of both frames, two rows under the command line.
    for (const int row : {3, 5, 9, 22}) EXPECT_EQ(text(s, row, 78, 1), "\xDB") << row;
    EXPECT_EQ(text(s, 23, 78, 1), ".");
    EXPECT_EQ(text(s, 6, 6, 73), std::string(73, '\xDB'));
    EXPECT_EQ(text(s, 7, 6, 73), std::string(73, '\xDB'));
    EXPECT_EQ(text(s, 7, 79, 1), ".");
    // The lines, two columns of 13, the bar on the first.
    EXPECT_EQ(text(s, 9, 8, 22), "1: Enter Zip File Name");
    EXPECT_EQ(attr(s, 9, 8), 0x30);
    EXPECT_EQ(text(s, 9, 45, 13), "M: Move Files");
    EXPECT_EQ(attr(s, 9, 45), 0x1F);
    EXPECT_EQ(text(s, 15, 8, 21), "E: Compression Method");
    EXPECT_EQ(text(s, 21, 8, 30), "L: Compression Program License");
    EXPECT_EQ(text(s, 21, 45, 15), "$: Volume Label");
    EXPECT_EQ(mark(s, 1), " ");
    EXPECT_EQ(attr(s, mark_row(26), mark_col(26)), 0x1F);
    // The legend on screen row 25.
    const struct {
        int col;
        const char* text;
        int colour;
    } legend[] = {{1, "\x1B\x12\x1A", 0x0D}, {4, " Move ", 0x0F},  {11, "Enter", 0x0D},
                  {16, " Select ", 0x0F},    {25, "Esc", 0x0D},    {28, " Back ", 0x0F},
                  {35, "F1", 0x0D},          {37, " Help ", 0x0F}, {44, "F2", 0x0D},
                  {46, " Clear", 0x0F},      {54, "!", 0x0D},      {55, " Auth  ", 0x0F},
                  {62, "F3", 0x0D},          {65, "Dir", 0x0C},    {70, "F10", 0x0D},
                  {73, " Process", 0x0F}};
    // The text is compared over its whole length, the colour only at the first cell of each piece.
    for (const auto& l : legend) {
        EXPECT_EQ(text(s, 25, l.col, static_cast<int>(std::string(l.text).size())), l.text);
        EXPECT_EQ(attr(s, 25, l.col), l.colour) << l.text;
    }
    // "Dir" fills columns 65 to 67 in its own colour; from 68 on the row has the colour of the
    // words again.
    EXPECT_EQ(attr(s, 25, 68), 0x0F);
    // Esc closes it and gives the screen back.
    EXPECT_EQ(text(console.screen(), 9, 8, 1), ".");
}

TEST_F(ZipMenu, SwitchesShowInTheCommandAndTheirMarks) {
    // A letter moves the bar to its line and Enter chooses it, so each switch takes two keys. Key
    // 6, counted from 0, is the Esc, and the screen before it shows all three switches.
    keys({'A', ENTER, 'R', ENTER, 'U', ENTER, ESC});
    zip::ZIP_MENU(p);
    const auto& s = console.before_key(6);
    EXPECT_EQ(display1(s).substr(0, 18), "PKZIP -^ -a -r -u ");
    EXPECT_EQ(mark(s, 3), std::string(1, CHECK));
    EXPECT_EQ(mark(s, 18), std::string(1, CHECK));
    EXPECT_EQ(mark(s, 21), std::string(1, CHECK));
    EXPECT_EQ(mark(s, 4), " ");
    EXPECT_EQ(attr(s, 16, 45), 0x30) << "the bar stays on the line chosen";
    // Esc empties the table.
    EXPECT_EQ(entry(3).SELECTED, 0);
    EXPECT_TRUE(entry(18).FRAGMENT.blank());
}

TEST_F(ZipMenu, ASwitchChosenTwiceLeavesTheTableAsBefore) {
    const struct {
        char line;
        int entry;
        const char* on;
    } switches[] = {{'A', 3, "PKZIP -^ -a "},  {'D', 6, "PKZIP -^ -d "},  {'F', 8, "PKZIP -^ -f "},
                    {'I', 10, "PKZIP -^ -i "}, {'R', 18, "PKZIP -^ -r "}, {'U', 21, "PKZIP -^ -u "},
                    {'Z', 25, "PKZIP -^ -z "}};
    for (const auto& sw : switches) {
        SCOPED_TRACE(sw.line);
        keys({sw.line, ENTER, sw.line, ENTER, ESC});
        // The console keeps its screens from one menu run to the next, so key indexes go on
        // rising. With first as the base, first + 2 is the second press of the letter, when the
        // switch has been chosen once.
        const int first = console.keys_awaited();
        zip::ZIP_MENU(p);
        const auto& on = console.before_key(first + 2);
        EXPECT_EQ(display1(on).substr(0, 12), sw.on);
        EXPECT_EQ(mark(on, sw.entry), std::string(1, CHECK));
        EXPECT_EQ(display1(before_last_key()).substr(0, 9), "PKZIP -^ ");
        EXPECT_EQ(mark(before_last_key(), sw.entry), " ");
    }
}

TEST_F(ZipMenu, AuthenticityAndClearToggle) {
    // "!" and F2 act at once, without Enter. The screen before key n shows the effect of key n -
    // 1: before key 1 the first "!" is in, before key 5 the first F2 has cleared the line, and
    // before key 6 the second has brought -^ back.
    keys({'!', '!', 'A', ENTER, F2, F2, ESC});
    zip::ZIP_MENU(p);
    EXPECT_EQ(display1(console.before_key(1)).substr(0, 12), "PKZIP -^ -! ");
    EXPECT_EQ(display1(console.before_key(2)).substr(0, 9), "PKZIP -^ ");
    EXPECT_EQ(display1(console.before_key(5)).substr(0, 6), "PKZIP ") << "F2: no -^, no -a";
    EXPECT_EQ(mark(console.before_key(5), 3), " ");
    EXPECT_EQ(display1(console.before_key(6)).substr(0, 9), "PKZIP -^ ");
}

TEST_F(ZipMenu, KeysThatChooseNoLineLeaveTheBarWhereItWas) {
    // Two steps down and one right take the bar from row 9, column 8 to row 11, column 45. No
    // picks are set, so F3 opens no dialog and the Esc reaches the menu.
    keys({DOWN, DOWN, RIGHT, '!', F3, ESC});
    zip::ZIP_MENU(p);
    EXPECT_EQ(attr(console.before_key(3), 11, 45), 0x30);
    EXPECT_EQ(attr(before_last_key(), 11, 45), 0x30) << "line 6, P: Recursed Paths";
    EXPECT_EQ(attr(before_last_key(), 9, 8), 0x1F);
}

TEST_F(ZipMenu, DialogLinesOpenTheirDialogsOnTopOfTheMenu) {
    // With the dialog open, U picks the type of move and does not reach the menu's own U line: the
    // command gets -mu, not -u. The dialog for "$" takes its B in the same way.
    keys({'M', ENTER, 'U', ENTER, '$', ENTER, 'B', ENTER, ESC});
    zip::ZIP_MENU(p);
    EXPECT_EQ(text(console.before_key(2), 12, 33, 14), " Type of Move ");
    EXPECT_EQ(text(console.before_key(2), 9, 8, 1), "1") << "the menu stays open below";
    const auto& s = console.before_key(8);
    EXPECT_EQ(display1(s).substr(0, 17), "PKZIP -^ -mu -$B ");
    EXPECT_EQ(mark(s, 14), std::string(1, CHECK));
    EXPECT_EQ(mark(s, 26), std::string(1, CHECK));
}

TEST_F(ZipMenu, F3HandsTheBrowsersPickToTheDialogItNames) {
    picks = {"C:\\WORK\\A.ZIP", "C:\\WORK\\B.TXT C:\\WORK\\C.TXT", ""};
    // The first pick is an archive and needs one Enter in its dialog; the second is a list of
    // files and needs two. Key 5 is therefore the third F3, and the screen before it shows both
    // names in the command.
    keys({F3, ENTER, F3, ENTER, ENTER, F3, ESC});
    zip::ZIP_MENU(p);
    EXPECT_EQ(specs, (std::vector<std::string>{"*.*", "*.*", "*.*"}));
    // The archive name dialog opened with the archive (window at 16, 19).
    EXPECT_EQ(text(console.before_key(1), 17, 21, 13), "C:\\WORK\\A.ZIP");
    const auto& s = console.before_key(5);
    EXPECT_EQ(display1(s).substr(0, 50),
              "PKZIP -^ C:\\WORK\\A.ZIP C:\\WORK\\B.TXT C:\\WORK\\C.TXT");
    EXPECT_EQ(mark(s, 1), std::string(1, CHECK));
    EXPECT_EQ(mark(s, 2), std::string(1, CHECK));
    // Nothing picked: no dialog, the same command.
    EXPECT_EQ(display1(before_last_key()), display1(s));
}

TEST_F(ZipMenu, F3OnASelectedNameSwitchesItOff) {
    picks = {"C:\\A.ZIP", "C:\\B.ZIP"};
    // The second F3 brings another archive while entry 1 is still selected. The entry is switched
    // off, the new name is not put in its place, and no dialog opens, so the next Esc goes to the
    // menu.
    keys({F3, ENTER, F3, ESC});
    zip::ZIP_MENU(p);
    EXPECT_EQ(display1(before_last_key()).substr(0, 9), "PKZIP -^ ");
    EXPECT_EQ(mark(before_last_key(), 1), " ");
}

TEST_F(ZipMenu, UpOffTheTopLineChoosesNothingAndTheLinesStillWork) {
    keys({UP, 'A', ENTER, ESC});
    zip::ZIP_MENU(p);
    EXPECT_EQ(attr(console.before_key(1), 9, 8), 0x30) << "the bar is back on the first line";
    EXPECT_EQ(display1(before_last_key()).substr(0, 12), "PKZIP -^ -a ");
    EXPECT_EQ(mark(before_last_key(), 1), " ");
}

// Both option menus: F1 on the lines opens the menu's own topic from the help sources, and
// Esc goes back to the lines with the bar where it was.
TEST_F(ZipMenu, F1OnTheLinesShowsTheMenusOwnTopic) {
    struct Case {
        void (*menu)(frame::Program&);
        const char* topic;
        const char* title;
        int first_line_row; // on the screen
    };
    for (const Case& c : {Case{zip::ZIP_MENU, "ZMENU", "Zip Option Menu", 9},
                          Case{unzip::DZIP_MENU, "DZMENU", "Unzip Option Menu", 10}}) {
        SCOPED_TRACE(c.topic);
        // The title is the first line of the topic's source text and must agree with the one
        // expected here.
        std::ifstream in(std::string(QIX_SOURCE_DIR) + "/help/topics/" + c.topic + ".txt");
        std::string title;
        std::getline(in, title);
        EXPECT_EQ(title, c.title) << "the topic's source";
        const std::string file =
            std::string("@") + c.topic + " " + c.title + "\nhelp of " + c.topic + "\n";
        // The lambda holds its own copy of the text because p keeps the reader after this turn of
        // the loop ends. It answers any file name with the same one-topic help.
        p.ui.set_help_reader(
            [file](const std::string&) { return std::optional<std::string>(file); });
        p.ui.SET_HELP_FILE("QIX.HLP");
        const int first = console.keys_awaited();
        // The first Esc leaves the help, the second the menu, so the screen before the last key
        // shows the lines again.
        keys({F1, ESC, ESC});
        c.menu(p);
        bool shown = false;
        for (int row = 1; row <= 25; ++row)
            shown = shown || text(console.before_key(first + 1), row, 1, 80)
                                     .find(std::string("help of ") + c.topic) != std::string::npos;
        EXPECT_TRUE(shown);
        EXPECT_EQ(attr(before_last_key(), c.first_line_row, 8), 0x30) << "the bar where it was";
    }
}

// Runs with the fixture standing in for PKZIP: it logs the tail it was given.
struct ZipMenuRun : ZipMenu {
    std::string log = tree.path("pkzip.log");
    dos::FileSystem fixture_fs{
        dos::DriveTable{{'C', tree.root()},
                        {'D', std::string(QIX_BINARY_DIR) + "/tests/fixtures/dos"}},
        tree.root()};
    // A second program on the same console: p has only drive C:, while this one also reaches the
    // fixture programs on D:.
    frame::Program run{console, fixture_fs};

    void SetUp() override {
        // Comes first, because it sets the p.DIRECT that the next line copies.
        ZipMenu::SetUp();
        run.DIRECT = p.DIRECT;
        run.cfg.ZPTH = "D:\\";
        setenv("QIX_FIXTURE_LOG", log.c_str(), 1);
    }
    void TearDown() override { unsetenv("QIX_FIXTURE_LOG"); }
    // Joins the tails of all runs in order, each closed by "|": a log with TAIL=[ -h] and TAIL=[
    // -l] gives " -h| -l|". Without a log the result is empty, which means that nothing ran.
    std::string tails() const {
        std::string out;
        const std::string all = tree.exists("pkzip.log") ? tree.read("pkzip.log") : "";
        for (std::size_t at = all.find("TAIL=["); at != std::string::npos;
             at = all.find("TAIL=[", at + 1))
            out += all.substr(at + 6, all.find("]\n", at) - at - 6) + "|";
        return out;
    }
};

TEST_F(ZipMenuRun, F10RunsTheCommandAndPromptsOverItsOutput) {
    // Puts a list file in place beforehand, so that the test can follow when it goes.
    ASSERT_TRUE(run.list_files.write(fixture_fs, run.TMP_BAT_COUNT, "", {"C:\\X.TXT"}));
    keys({'1', ENTER});
    type("A");
    keys({ENTER, '2', ENTER});
    type("X.TXT Y.TXT");
    keys({ENTER, ENTER, F10, 'k', ESC});
    std::vector<bool> list_file_there;
    // Called before each key is taken, so the entry at index k tells whether the file was there
    // while key k was awaited. The indexes agree with before_key because this is the console's
    // first script.
    console.on_key_wait = [&](int) { list_file_there.push_back(tree.exists("QIXTMP1.BAT")); };
    zip::ZIP_MENU(run);
    EXPECT_EQ(tails(), " -^ A X.TXT Y.TXT|");
    EXPECT_EQ(console.hand_overs(), 1);
    EXPECT_EQ(console.take_backs(), 1);
    // The last two keys awaited are the "k" for the prompt and the Esc, so the prompt's index is
    // the count less 2.
    const int prompt = console.keys_awaited() - 2; // the key after F10
    EXPECT_TRUE(list_file_there.at(static_cast<std::size_t>(prompt)))
        << "no A.ZIP: the list files stay";
    EXPECT_FALSE(tree.exists("QIXTMP1.BAT")) << "Esc ends them";
    EXPECT_EQ(console.hand_overs_before_key(prompt), 1);
    const auto& s = console.before_key(prompt);
    EXPECT_EQ(text(s, 25, 53, 28), "Press any key to continue...");
    EXPECT_EQ(attr(s, 25, 53), 0x05);
    EXPECT_EQ(attr(s, 25, 79), 0x05);
    // The prompt's 28 characters fill columns 53 to 80, and only the last one differs, with the
    // high bit added to the same colour. "Working..." ends likewise in column 45.
    EXPECT_EQ(attr(s, 25, 80), 0x85);
    EXPECT_EQ(text(s, 1, 36, 10), "Working...");
    EXPECT_EQ(attr(s, 1, 44), 0x05);
    EXPECT_EQ(attr(s, 1, 45), 0x85);
    EXPECT_EQ(text(s, 12, 1, 80), std::string(80, ' '));
    EXPECT_EQ(console.repaints_before_key(prompt), console.repaints_before_key(prompt - 1))
        << "the program's output is not painted over before the prompt";

    // Back on the menu: the marks, the same command, the bar on the option lines.
    const auto& menu = before_last_key();
    EXPECT_EQ(display1(menu).substr(0, 26), "D:\\PKZIP -^ A X.TXT Y.TXT ");
    EXPECT_EQ(mark(menu, 1), std::string(1, CHECK));
    EXPECT_EQ(mark(menu, 2), std::string(1, CHECK));
    EXPECT_EQ(attr(menu, 10, 8), 0x30);
}

TEST_F(ZipMenuRun, TheArchiveMadeEndsTheListFiles) {
    // The archive is looked for under its DOS name: "A" gains the extension .ZIP, and "c.zip" is
    // found as C.ZIP.
    struct Case {
        const char* typed;
        const char* archive;
    } cases[] = {{"A", "A.ZIP"}, {"B.ZIP", "B.ZIP"}, {"c.zip", "C.ZIP"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The archive is laid down by hand, as the fixture only logs its tail. The list file is
        // written anew for each case, since the run before has removed it.
        tree.file(c.archive, "PK");
        ASSERT_TRUE(run.list_files.write(fixture_fs, run.TMP_BAT_COUNT, "", {"C:\\X.TXT"}));
        keys({'1', ENTER});
        type(c.typed);
        keys({ENTER, CTRL_ENTER, 'k', ESC});
        // Starts as true so that the test fails if the prompt never comes. Two keys left means
        // that "k" is being awaited, with the Esc behind it.
        bool there_at_prompt = true;
        console.on_key_wait = [&](int) {
            if (console.keys_left() == 2) there_at_prompt = tree.exists("QIXTMP1.BAT");
        };
        zip::ZIP_MENU(run);
        EXPECT_FALSE(there_at_prompt);
    }
}

TEST_F(ZipMenuRun, NothingChosenRunsTheBareCommandWithTheAuthenticitySwitch) {
    run.AUTH_SWITCH() = " -!";
    // The first run has the switch set beforehand; "!" takes it off for the second run and the
    // last "!" puts it back. Each "k" answers the prompt after a run.
    keys({F10, 'k', '!', CTRL_ENTER, 'k', '!', ESC});
    zip::ZIP_MENU(run);
    EXPECT_EQ(tails(), " -^ -!| -^|");
    EXPECT_EQ(console.hand_overs(), 2) << "each key runs the command once";
}

TEST_F(ZipMenuRun, HelpAndLicenceLinesRunPkzipAtOnce) {
    keys({'A', ENTER, 'H', ENTER, 'k', 'L', ENTER, 'k', ESC});
    zip::ZIP_MENU(run);
    // Both runs pass their own switch alone: neither -^ nor the -a chosen before goes along,
    // though the menu still shows -a as marked afterwards.
    EXPECT_EQ(tails(), " -h| -l|");
    EXPECT_EQ(entry(9).SELECTED, 0);
    EXPECT_EQ(mark(before_last_key(), 3), std::string(1, CHECK)) << "marks back after the run";
    EXPECT_EQ(mark(before_last_key(), 9), " ");
}

} // namespace
