#include "unzip/dzip_menu.h"

#include "pc/key_codes.h"
#include "tests/unzip/unzip_world.h"
#include "zip/zip_menu.h"

namespace {

using namespace unzip_test;
using namespace pc::key;

// Kept apart from the test fixture so that the table test can also create a fresh world for each
// of its cases.
struct MenuWorld : UnzipWorld {
    void work(std::initializer_list<Key> keys) { work_then_leave(keys); }
    // The keys played must have included an F3, since the last element is returned even after the
    // expectation fails.
    const Shot& last_shot() {
        EXPECT_FALSE(shots.empty());
        return shots.back();
    }
};

struct UnzipMenu : ::testing::Test, MenuWorld {};

// Mark cell of an entry on the screen: entries 1 to 9 down the left column, the rest right.
std::pair<int, int> mark_cell(int entry) {
    // Entry 1 is at row 10, column 6, and entry 9 at row 18. Entry 10 starts the right column at
    // row 10, column 44, so there the entry number is the row. A mark stands two columns left of
    // its line's text.
    return entry <= 9 ? std::pair{9 + entry, 6} : std::pair{entry, 44};
}

TEST_F(UnzipMenu, WindowShowsItsFramesLinesLegendAndShadows) {
    work({F3});
    const pc::TextScreen& s = last_shot().screen;
    const std::string block(1, '\xDB');
    expect_cells(s, {
                        {2, 4, "\xD5\xCD", 0x1F},
                        {2, 31, " Unzip Command Line ", 0x1F},
                        {2, 77, "\xB8", 0x1F},
                        {3, 4, "\xB3", 0x1F},
                        {3, 6, "C:\\UTIL\\PKUNZIP -^ ", 0x1E},
                        {3, 75, " ", 0x1E},
                        {3, 76, " ", 0x1F},
                        {4, 5, " ", 0x1F},
                        {9, 77, "\xB8", 0x1F},
                        {11, 5, " ", 0x1F},
                        {10, 8, "1: Enter Zip File Name", 0x30},
                        {10, 30, " ", 0x1F},
                        {5, 4, "\xD4\xCD", 0x1F},
                        {9, 4, "\xD5\xCD", 0x1F},
                        {9, 32, " Unzip Option Menu ", 0x1F},
                        {18, 4, "\xB3", 0x1F},
                        {18, 77, "\xB3", 0x1F},
                        {10, 46, "N: Extract Only Newer Files", 0x1F},
                        {12, 8, "C: Extract Files to Console", 0x1F},
                        {17, 46, "$: Restore Volume Label", 0x1F},
                        {18, 8, "L: Decompression Program License", 0x1F},
                        {21, 17, std::string(48, '\xB0'), 0x01},
                        {22, 17, std::string(48, '\xB0'), 0x01},
                        {25, 1, " ", 0x0F},
                        {25, 2, "\x1B\x12\x1A", 0x0D},
                        {25, 6, "Move", 0x0F},
                        {25, 12, "Enter", 0x0D},
                        {25, 18, "Select", 0x0F},
                        {25, 26, "Esc", 0x0D},
                        {25, 30, "Back", 0x0F},
                        {25, 36, "F1", 0x0D},
                        {25, 39, "Help", 0x0F},
                        {25, 45, "F2", 0x0D},
                        {25, 48, "Clear", 0x0F},
                        {25, 55, "F3", 0x0D},
                        {25, 58, "Director", 0x0C},
                        {25, 68, "F10", 0x0D},
                        {25, 72, "Process", 0x0F},
                        {25, 79, "  ", 0x0F},
                        {3, 78, block, 0x00},
                        {5, 78, block, 0x00},
                        {10, 78, block, 0x00},
                        {19, 78, block, 0x00},
                        {6, 6, std::string(73, '\xDB'), 0x00},
                        {7, 6, std::string(73, '\xDB'), 0x00},
                    });
    // The option frame has no bottom border; the legend row holds no "!" key.
    EXPECT_NE(s.get(19, 4).ch, 0xD4);
    EXPECT_EQ(text_at(s, 25, 1, 80).find('!'), std::string::npos);
    for (int entry = 1; entry <= 17; ++entry) {
        const auto [row, col] = mark_cell(entry);
        EXPECT_EQ(s.get(row, col).ch, ' ') << "mark of entry " << entry;
        EXPECT_EQ(s.get(row, col).attr, 0x1F) << "mark of entry " << entry;
    }
    // No shadow beside the top borders nor below the option frame's shadow.
    EXPECT_NE(s.get(2, 78).attr, 0x00);
    EXPECT_NE(s.get(9, 78).attr, 0x00);
    EXPECT_NE(s.get(20, 78).attr, 0x00);
    // The shadow pattern on rows 21 and 22 covers columns 17-64; these are the cells just beyond
    // either end.
    EXPECT_NE(s.get(21, 16).attr, 0x01);
    EXPECT_NE(s.get(21, 65).attr, 0x01);
}

TEST_F(UnzipMenu, UpOffTheTopLineChoosesNothingAndTheLinesStillWork) {
    // If Up had opened a dialog, "N" would have been typed into it. Instead the letter moves the
    // bar to its line and Enter switches it on.
    work({UP, "N", ENTER, F3});
    EXPECT_EQ(last_shot().cmd_line, "C:\\UTIL\\PKUNZIP -^ -n");
    expect_cells(last_shot().screen, {{10, 46, "N: Extract Only Newer Files", 0x30},
                                      {10, 8, "1: Enter Zip File Name", 0x1F}});
}

TEST_F(UnzipMenu, SecondDisplayLineIsSeventyCharactersWide) {
    const std::string name = "C:\\ARCHIVES\\PROJECT\\OLD\\BACKUPS\\DEC.ZIP";
    const std::string dest = "C:\\RESTORED\\PROJECT\\OLD\\";
    work({"1", ENTER, name.c_str(), ENTER, "2", ENTER, dest.c_str(), CTRL_ENTER, F3});
    const std::string line = "C:\\UTIL\\PKUNZIP -^ " + name + " " + dest;
    // The start of the command is 19 characters, the name 39, a blank and the destination 24, so
    // 83 in all: 70 on the first line and 13 on the second. A line of 70 or less would leave
    // nothing to check there.
    ASSERT_GT(line.size(), 70u);
    const Shot& shot = last_shot();
    EXPECT_EQ(shot.cmd_line, line);
    EXPECT_EQ(shot.show2, line.substr(70));
    // Both display lines start at column 6, and 70 characters end at column 75. The blank at
    // column 75 of the second line shows that its colour runs the full width even where the text
    // is short.
    expect_cells(
        shot.screen,
        {{3, 6, line.substr(0, 70), 0x1E}, {4, 6, line.substr(70), 0x1E}, {4, 75, " ", 0x1E}});
}

// One row of the table: the keys before the closing F3, the command they must give, and the
// entries that must carry a mark. Entries not listed must have a blank mark cell.
struct MenuCase {
    const char* name;
    std::vector<Key> keys;
    std::string cmd_line;
    std::vector<int> marked;
};

TEST_F(UnzipMenu, ComposesTheUnzipCommandFromTheLinesChosen) {
    // The switches follow the entry numbers, whatever the order of choosing: $, O, N, D are
    // entries 17, 11, 10 and 4, and come out as -d -n -o -$. The archive and the destination,
    // entries 1 and 2, come last.
    const MenuCase cases[] = {
        {"nothing chosen", {}, "C:\\UTIL\\PKUNZIP -^", {}},
        {"switches in entry order, then archive, then destination",
         {"$", ENTER, "O", ENTER, "N", ENTER, "D", ENTER, "1", ENTER, "A.ZIP", ENTER, "2", ENTER,
          "C:\\OUT\\", CTRL_ENTER},
         "C:\\UTIL\\PKUNZIP -^ -d -n -o -$ A.ZIP C:\\OUT\\",
         {1, 2, 4, 10, 11, 17}},
        {"every plain line",
         {"N", ENTER, "O", ENTER, "D", ENTER, "Q", ENTER, "F", ENTER, "T", ENTER, "$", ENTER},
         "C:\\UTIL\\PKUNZIP -^ -d -f -n -o -q -t -$",
         {4, 6, 10, 11, 13, 15, 17}},
        {"$ restores the volume label as a plain switch, off again when chosen twice",
         {"$", ENTER, "$", ENTER},
         "C:\\UTIL\\PKUNZIP -^",
         {}},
        {"F2 clears and switches -^ off", {"N", ENTER, F2}, "C:\\UTIL\\PKUNZIP", {}},
        {"a second F2 brings -^ back", {F2, F2}, "C:\\UTIL\\PKUNZIP -^", {}},
        {"\"!\" is no key here", {"!"}, "C:\\UTIL\\PKUNZIP -^", {}},
        {"F1 on the lines shows help and changes nothing", {F1, ESC}, "C:\\UTIL\\PKUNZIP -^", {}},
        {"Esc in the printer window leaves its switch in the command, unmarked",
         {"P", ENTER, "A", ENTER, ESC},
         "C:\\UTIL\\PKUNZIP -^ -pa",
         {}},
        {"the dialogs and the shared dialogs on their unzip entries",
         {"C", ENTER, "P",  ENTER,                                 // console, pause: 3
          "E", ENTER, "D",  ENTER,                                 // by date: 5
          "J", ENTER, "M",  ENTER, "H", ENTER, CTRL_ENTER,         // mask hidden: 8
          "P", ENTER, "A",  ENTER, "C", ENTER, "2",        ENTER,  // printer: 12
          "S", ENTER, "PW", ENTER,                                 // password: 14
          "V", ENTER, "B",  ENTER, "N", ENTER, "N",        ENTER}, // brief by name: 16
         "C:\\UTIL\\PKUNZIP -^ -cm -ed -jh -pac2 -sPW -vbn",
         {3, 5, 8, 12, 14, 16}},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, because choices toggle: a switch left on by one case would be
        // turned off by the next.
        MenuWorld t;
        for (const Key& k : c.keys) t.press({k});
        // Adds the F3 that takes the shot after the case's own keys, then leaves the menu.
        t.work({F3});
        const Shot& shot = t.last_shot();
        EXPECT_EQ(shot.cmd_line, c.cmd_line);
        for (int entry = 1; entry <= 17; ++entry) {
            const bool on = std::find(c.marked.begin(), c.marked.end(), entry) != c.marked.end();
            const auto [row, col] = mark_cell(entry);
            // Checked for all 17 entries, so a mark too many fails as well as one missing.
            EXPECT_EQ(shot.screen.get(row, col).ch, on ? 0xFB : ' ') << "mark of entry " << entry;
        }
        // Leaving empties the table for the next visit.
        EXPECT_EQ(t.p.opt.ZIP_NAME.str(), "");
        EXPECT_EQ(t.p.opt.FILE_LIST.str(), "");
        // Read after the menu has been left; the marks above come from the shot taken while it was
        // open.
        for (int entry = 1; entry <= 17; ++entry) EXPECT_EQ(t.p.opt.entry(entry).SELECTED, 0);
    }
}

TEST_F(UnzipMenu, PasswordIsHiddenOnTheDisplayLines) {
    work({"S", ENTER, "SECRET", ENTER, F3});
    const Shot& shot = last_shot();
    EXPECT_EQ(shot.cmd_line, "C:\\UTIL\\PKUNZIP -^ -sSECRET");
    // The command keeps the real password, since PKUNZIP needs it; the display line has one star
    // for each of its six characters.
    EXPECT_EQ(shot.show1, "C:\\UTIL\\PKUNZIP -^ -s******");
    expect_cells(shot.screen, {{3, 6, "C:\\UTIL\\PKUNZIP -^ -s****** ", 0x1E}});
}

TEST_F(UnzipMenu, AuthenticityNeverReachesTheUnzipCommand) {
    p.AUTH_SWITCH() = " -!";
    // F2 twice clears the command and brings -^ back, so the switch set above would have two
    // chances to slip in as the command is rebuilt.
    work({F2, F2, F3});
    EXPECT_EQ(last_shot().cmd_line, "C:\\UTIL\\PKUNZIP -^");
}

TEST_F(UnzipMenu, EntryFourteenIsEmptyAfterTheZipMenuMovedFiles) {
    // These keys are consumed by the zip menu, which is called directly below. It works on the
    // same program state as the unzip menu, so what it selects could carry over. The last Esc
    // leaves it.
    press({"M", ENTER, "M", ENTER, F3, ESC}); // zip side: entry 14 is "move"
    zip::ZIP_MENU(p);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].cmd_line, "C:\\UTIL\\PKZIP -^ -m");

    work({F3, "S", ENTER, "PW", ENTER, F3}); // unzip side: entry 14 is "decrypt"
    // Shot 0 came from the zip menu, so the unzip menu's two F3 keys give shots 1 and 2. This one
    // is taken before any unzip line is chosen.
    EXPECT_EQ(shots[1].cmd_line, "C:\\UTIL\\PKUNZIP -^");
    const auto [row, col] = mark_cell(14);
    EXPECT_EQ(shots[1].screen.get(row, col).ch, ' ');
    // The password window opened rather than switching a leftover option off.
    EXPECT_EQ(shots[2].cmd_line, "C:\\UTIL\\PKUNZIP -^ -sPW");
}

TEST_F(UnzipMenu, BrowserHandsAnArchiveToTheArchiveName) {
    // A single name with the ZIP extension is taken as the archive, where the names in the next
    // test go to the destination instead.
    picks = {"C:\\ARC\\OLD.ZIP"};
    work({F3, ENTER, F3});
    EXPECT_EQ(shots.back().cmd_line, "C:\\UTIL\\PKUNZIP -^ C:\\ARC\\OLD.ZIP");
}

TEST_F(UnzipMenu, BrowserHandsOtherNamesToTheDestinationDialog) {
    // One pick can hold several names, separated by blanks.
    picks = {"C:\\DOC\\A.TXT C:\\DOC\\B.TXT"};
    // F3 inside the dialog starts the browser again, which shows the open dialog.
    work({F3, F3, CTRL_ENTER, F3});
    // The first shot is from the menu, the second from inside the dialog with the names already
    // filled in, and the third after Ctrl-Enter has accepted them.
    ASSERT_EQ(shots.size(), 3u);
    expect_cells(shots[1].screen, {{14, 31, "  Destination Path   ", 0x3F},
                                   {15, 16, "C:\\DOC\\A.TXT C:\\DOC\\B.TXT", ANY}});
    // Two blanks follow -^ because the archive name between them is empty.
    EXPECT_EQ(shots[2].cmd_line, "C:\\UTIL\\PKUNZIP -^  C:\\DOC\\A.TXT C:\\DOC\\B.TXT");
}

TEST_F(UnzipMenu, DestinationDialogAfterTheListerNamesTheMembers) {
    p.opt.FROM_LISTER = 1;
    // F3 is pressed while the dialog is open, so the shot shows its title; Esc then closes it
    // without a destination.
    work({"2", ENTER, F3, ESC});
    ASSERT_EQ(shots.size(), 1u);
    // The usual title, "Destination Path" padded to 21 characters, stands at the same place, so
    // this one of equal length replaces it entirely.
    expect_cells(shots[0].screen, {{14, 31, "Files to be Extracted", 0x3F}});
}

TEST_F(UnzipMenu, BrowserWithoutAPickOpensNoDialog) {
    // With no picks scripted the browser returns nothing. The second F3 then records the menu with
    // the earlier choice, -n, still in the command.
    work({"N", ENTER, F3, F3});
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[1].cmd_line, "C:\\UTIL\\PKUNZIP -^ -n");
    EXPECT_EQ(p.BROWSE_SPEC.str(), "*.*");
}

} // namespace
