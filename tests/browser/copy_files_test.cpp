// C, M, R from the keys: the destination window, the modes, the pass over tagged files, and
// what is on the disk afterwards.
#include "tests/browser/file_ops_world.h"

namespace {

using namespace browsertest;

// The destination window is centred: 10 x 55 at row 8, column 13.
constexpr int DEST_ROW = 8, DEST_COL = 13;
// The message window: 4 x 47 at row 11, column 17.
constexpr int MSG_ROW = 11, MSG_COL = 17;

struct ModeCase {
    const char* name;
    int command;     // C or M
    int mode_letter; // 0: the bar stays on Overwrite
    int answer;      // the key for the message window, 0 when none is asked
    std::string dest_after;
    bool source_kept;
};

TEST_F(FileOps, CopyAndMoveOfOneFileInEachMode) {
    const ModeCase cases[] = {
        {"copy overwrite", 'C', 0, 0, "a", true},
        {"copy skip", 'C', 'S', 0, "old", true},
        {"copy prompt yes", 'C', 'P', 'y', "a", true},
        {"copy prompt no", 'C', 'P', 'n', "old", true},
        {"move overwrite", 'M', 0, 0, "a", false},
        {"move skip", 'M', 'S', 0, "old", true},
        {"move prompt yes", 'M', 'P', 'Y', "a", false},
        {"move prompt no", 'M', 'P', key::ESC, "old", true},
    };
    for (const ModeCase& t : cases) {
        SCOPED_TRACE(t.name);
        tree.file("c/WORK/A.TXT", "a");
        tree.file("d/A.TXT", "old");
        p.browser.COPY_MODE = 0;
        p.browser.COPY_DEST.clear();
        keys({key::DOWN, key::DOWN, t.command});
        type("D:\\");
        keys({key::ENTER});
        if (t.mode_letter) keys({t.mode_letter});
        keys({key::ENTER});
        if (t.answer) keys({t.answer});
        keys({key::ESC});
        const int before = console.keys_awaited();
        EXPECT_TRUE(browse());
        EXPECT_EQ(tree.read("d/A.TXT"), t.dest_after);
        EXPECT_EQ(tree.exists("c/WORK/A.TXT"), t.source_kept);
        if (t.answer) {
            const std::string asked = t.command == 'C' ? "File already exists... Press  Y to copy."
                                                       : "File already exists... Press  Y to move.";
            const pc::TextScreen& s = console.before_key(console.keys_awaited() - 2);
            EXPECT_EQ(text(s, MSG_ROW + 1, MSG_COL + 2, 40), asked);
            EXPECT_EQ(text(s, MSG_ROW, MSG_COL + 15, 16), " Message Window ");
        }
        EXPECT_GT(console.keys_awaited(), before);
    }
}

TEST_F(FileOps, TheDestinationWindowAsTheUserMeetsIt) {
    p.browser.COPY_MODE = 1;
    keys({key::DOWN, key::DOWN, 'C'});
    type("D:");
    keys({key::ENTER, key::ESC, key::ESC});
    EXPECT_TRUE(browse());
    // Before the Esc that closes it: the bar on Skip, the mode chosen last.
    const pc::TextScreen& s = console.before_key(console.keys_awaited() - 2);
    EXPECT_EQ(text(s, DEST_ROW, DEST_COL + 18, 18), " File Maintenance ");
    EXPECT_EQ(text(s, DEST_ROW + 1, DEST_COL + 2, 18), "Enter Destination:");
    EXPECT_EQ(attr(s, DEST_ROW + 1, DEST_COL + 2), 0x1E);
    EXPECT_EQ(text(s, DEST_ROW + 1, DEST_COL + 22, 30), "D:" + std::string(28, ' '));
    EXPECT_EQ(text(s, DEST_ROW + 3, DEST_COL + 18, 9), "Overwrite");
    EXPECT_EQ(attr(s, DEST_ROW + 3, DEST_COL + 18), 0x1F);
    EXPECT_EQ(text(s, DEST_ROW + 3, DEST_COL + 34, 4), "Skip");
    EXPECT_EQ(attr(s, DEST_ROW + 3, DEST_COL + 34), 0x30);
    EXPECT_EQ(text(s, DEST_ROW + 3, DEST_COL + 45, 6), "Prompt");
    EXPECT_EQ(attr(s, DEST_ROW + 9, DEST_COL + 54), 0x00) << "the shadow";
    EXPECT_FALSE(tree.exists("d/A.TXT"));
}

// Tagged files in Prompt mode: the window follows the pass, the message window asks for each
// file that exists, and an Esc waiting after the first file stops the pass there.
TEST_F(FileOps, AWaitingEscStopsThePassBetweenFiles) {
    tree.file("d/A.TXT", "old a");
    tree.file("d/B.TXT", "old b");
    p.browser.COPY_MODE = 2;
    keys({key::DOWN, key::DOWN, ' ', ' ', ' ', 'C'});
    type("D:\\");
    // The y comes once the question is on the screen; the Esc is typed ahead of the next file.
    // The count cell then says how far the pass came, until a key is pressed.
    keys({key::ENTER, key::ENTER, LATER, 'y', key::ESC, LATER, key::ENTER, key::ESC});
    EXPECT_TRUE(browse());
    const std::string stopped = "Stopped: 1 of 3 files done";
    EXPECT_EQ(waits_showing(DEST_ROW + 7, DEST_COL + 6 + (42 - 26) / 2, stopped), 1);
    EXPECT_EQ(tree.read("d/A.TXT"), "a");
    EXPECT_EQ(tree.read("d/B.TXT"), "old b");
    EXPECT_FALSE(tree.exists("d/C.TXT"));
    EXPECT_EQ(waits_showing(MSG_ROW + 1, MSG_COL + 2, "File already exists"), 1);
    const pc::TextScreen* asked = seen(MSG_ROW + 1, MSG_COL + 2, "File already exists");
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(text(*asked, DEST_ROW + 7, DEST_COL + 6, 42),
              std::string(12, ' ') + "Files marked    3" + std::string(13, ' '));
    // The list is read again: no tags are left, and the files left stay where they were.
    EXPECT_EQ(tagged_field(last_screen()), "  0");
    EXPECT_TRUE(tree.exists("c/WORK/B.TXT"));
}

TEST_F(FileOps, TaggedFilesGoIntoADirectoryUnderTheirOwnNames) {
    tree.file("c/WORK/SUB/B.TXT", "old b");
    // Rename never replaces a file: B.TXT stays where it is, beside the one in SUB.
    const struct {
        int command;
        bool a_kept, b_kept;
        const char* b_in_sub;
    } cases[] = {{'C', true, true, "b"}, {'M', false, false, "b"}, {'R', false, true, "old b"}};
    for (const auto& t : cases) {
        SCOPED_TRACE(static_cast<char>(t.command));
        tree.file("c/WORK/A.TXT", "a");
        tree.file("c/WORK/B.TXT", "b");
        tree.file("c/WORK/SUB/B.TXT", "old b");
        std::filesystem::remove(tree.path("c/WORK/SUB/A.TXT"));
        p.browser.COPY_DEST.clear();
        p.browser.ENTRY_TEXT.clear();
        keys({key::DOWN, key::DOWN, ' ', ' ', t.command});
        type("SUB\\");
        keys({key::ENTER});
        if (t.command != 'R') keys({key::ENTER});
        keys({LATER});
        if (t.command == 'R') keys({key::ENTER, LATER}); // the error window's key
        keys({key::ESC});
        EXPECT_TRUE(browse());
        EXPECT_EQ(tree.read("c/WORK/SUB/A.TXT"), "a");
        EXPECT_EQ(tree.read("c/WORK/SUB/B.TXT"), t.b_in_sub) << "Overwrite replaces the one there";
        EXPECT_EQ(tree.exists("c/WORK/A.TXT"), t.a_kept);
        EXPECT_EQ(tree.exists("c/WORK/B.TXT"), t.b_kept);
        EXPECT_EQ(tree.read("c/WORK/C.TXT"), "c");
    }
}

// Each file would replace the one moved before it: the command does nothing at all.
TEST_F(FileOps, SeveralFilesOntoOneNameAreRefusedWithEveryFileStillThere) {
    tree.file("c/WORK/SUB/OLD.TXT", "old");
    for (const int command : {'M', 'R', 'C'}) {
        SCOPED_TRACE(static_cast<char>(command));
        p.browser.COPY_DEST.clear();
        p.browser.ENTRY_TEXT.clear();
        keys({key::DOWN, key::DOWN, ' ', ' ', command});
        type("SUB\\OLD.TXT");
        keys({key::ENTER});
        if (command != 'R') keys({key::ENTER});
        keys({key::ENTER, key::ESC});
        EXPECT_TRUE(browse());
        EXPECT_TRUE(ever_shown("DESTINATION IS NOT A DIRECTORY"));
        EXPECT_EQ(tree.read("c/WORK/A.TXT"), "a");
        EXPECT_EQ(tree.read("c/WORK/B.TXT"), "b");
        EXPECT_EQ(tree.read("c/WORK/SUB/OLD.TXT"), "old");
        // Nothing was done: the tags are still there, and the browser is whole again.
        EXPECT_EQ(tagged_field(last_screen()), "  2");
        for (int row = 1; row <= 25; ++row)
            EXPECT_EQ(text(last_screen(), row, 1, 80).find("Error"), std::string::npos);
        EXPECT_EQ(dir_field(last_screen()), "          C:\\WORK           ");
    }
}

// A rename has no window of its own: a stopped pass says how far it came in the message
// window, until a key.
TEST_F(FileOps, AStoppedRenameSaysHowFarItCame) {
    tree.dir("c/WORK/SUB");
    keys({key::DOWN, key::DOWN, ' ', ' ', ' ', 'R'});
    type("SUB");
    keys({key::ENTER, key::ESC, LATER, key::ENTER, key::ESC});
    EXPECT_TRUE(browse());
    EXPECT_EQ(waits_showing(MSG_ROW + 1, MSG_COL + 2 + (42 - 26) / 2, "Stopped: 0 of 3 files done"),
              1);
    EXPECT_TRUE(tree.exists("c/WORK/A.TXT"));
    EXPECT_FALSE(tree.exists("c/WORK/SUB/A.TXT"));
}

TEST_F(FileOps, RenameGivesTheHighlightedFileItsNewName) {
    keys({key::DOWN, key::DOWN, 'R'});
    type("NEW.TXT");
    keys({key::ENTER, key::ESC});
    EXPECT_TRUE(browse());
    EXPECT_FALSE(tree.exists("c/WORK/A.TXT"));
    EXPECT_EQ(tree.read("c/WORK/NEW.TXT"), "a");
    EXPECT_TRUE(p.browser.ENTRY_TEXT.blank());
    EXPECT_EQ(p.browser.COPY_DEST, "NEW.TXT");
    // The input window: its title cut to its 23-character cell, its prompt.
    const pc::TextScreen* asked = seen(12, 11, "Enter new filename:");
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(text(*asked, 11, 29, 23), "\xCD\xCD\xCD\xCD\xCD Rename File \xCD\xCD\xCD\xCD\xCD");
}

// A rename, which never replaces, leaves the copy mode the user chose last: a copy after it
// starts on that mode, so its name, kept as the destination, is not overwritten by the Enter
// that was Skip before.
TEST_F(FileOps, ARenameLeavesTheCopyModeChosenLast) {
    tree.file("d/A.TXT", "old");
    keys({key::DOWN, key::DOWN, 'C'});
    type("D:\\");
    keys({key::ENTER, 'S', key::ENTER});
    keys({key::DOWN, key::DOWN, 'R'});
    type("B.TXT");
    keys({key::ENTER, key::ENTER}); // refused: FILE ALREADY EXISTS
    keys({key::DOWN, key::DOWN, 'C', key::ENTER, key::ENTER, key::ESC});
    EXPECT_TRUE(browse());
    EXPECT_TRUE(ever_shown("FILE ALREADY EXISTS"));
    EXPECT_EQ(tree.read("c/WORK/B.TXT"), "b");
    EXPECT_EQ(tree.read("d/A.TXT"), "old");
    EXPECT_EQ(p.browser.COPY_MODE, 1);
    // The second copy's window, before the Enter that completes its menu: the bar on Skip.
    const pc::TextScreen& s = console.before_key(console.keys_awaited() - 2);
    EXPECT_EQ(text(s, DEST_ROW + 1, DEST_COL + 22, 5), "B.TXT");
    EXPECT_EQ(attr(s, DEST_ROW + 3, DEST_COL + 34), 0x30);
}

struct FailureCase {
    const char* name;
    int command;
    const char* dest;
    const char* message;
};

// A failure shows the error window with its reason; the file stays, and the browser is
// drawn whole again.
TEST_F(FileOps, AFailureShowsTheErrorWindowAndLeavesTheFile) {
    tree.file("c/WORK/SUB/A.TXT", "in sub");
    const FailureCase cases[] = {
        {"missing directory", 'C', "NODIR\\X.TXT", "PATH NOT FOUND"},
        {"onto itself", 'C', "C:\\WORK", "A FILE CANNOT BE COPIED ONTO ITSELF"},
        {"onto itself by name", 'C', "a.txt", "A FILE CANNOT BE COPIED ONTO ITSELF"},
        {"no such drive", 'M', "Q:\\", "INVALID DRIVE"},
        // Meant as a directory: no file is made under its name.
        {"no such directory", 'C', "NEWDIR\\", "PATH NOT FOUND"},
    };
    for (const FailureCase& t : cases) {
        SCOPED_TRACE(t.name);
        p.browser.COPY_DEST.clear();
        keys({key::DOWN, key::DOWN, t.command});
        type(t.dest);
        keys({key::ENTER, key::ENTER, key::ENTER, key::ESC});
        EXPECT_TRUE(browse());
        EXPECT_TRUE(ever_shown(t.message));
        EXPECT_EQ(tree.read("c/WORK/A.TXT"), "a");
        EXPECT_EQ(tree.read("c/WORK/SUB/A.TXT"), "in sub");
        EXPECT_FALSE(tree.exists("c/WORK/NEWDIR"));
        const pc::TextScreen& s = last_screen();
        for (int row = 1; row <= 25; ++row)
            EXPECT_EQ(text(s, row, 1, 80).find(t.message), std::string::npos) << "row " << row;
        EXPECT_EQ(text(s, 7, 30, 5), "A    ") << "the list is drawn again";
    }
}

// Enter on a blank destination stays in it: there is nowhere to copy to.
TEST_F(FileOps, TheDestinationCannotBeLeftBlank) {
    keys({key::DOWN, key::DOWN, 'C', key::ENTER, key::ENTER, key::ESC, key::ESC});
    EXPECT_TRUE(browse());
    const pc::TextScreen& s = console.before_key(console.keys_awaited() - 2);
    EXPECT_EQ(text(s, DEST_ROW + 1, DEST_COL + 2, 18), "Enter Destination:");
    EXPECT_EQ(attr(s, DEST_ROW + 1, DEST_COL + 22), 0x30) << "still being edited";
    EXPECT_FALSE(ever_shown("Error Message"));
}

// Skip and Prompt look at the file the source would become, also for a new name.
TEST_F(FileOps, SkipCopiesToANewNameThatDoesNotExistYet) {
    p.browser.COPY_MODE = 1;
    keys({key::DOWN, key::DOWN, 'C'});
    type("D:\\COPY.TXT");
    keys({key::ENTER, key::ENTER, key::ESC});
    EXPECT_TRUE(browse());
    EXPECT_EQ(tree.read("d/COPY.TXT"), "a");
}

} // namespace
