// [, ], D, G, Enter on a directory, F4: the directories and drives from the keys.
#include "tests/browser/file_ops_world.h"

namespace {

using namespace browsertest;

// The input window is centred: 4 x 63 at row 11, column 9; its entry at row 12, column 39.
constexpr int ENTRY_ROW = 12, ENTRY_COL = 39;

std::string trimmed(std::string s) {
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

struct ProposalCase {
    const char* name;
    const char* start; // the current directory
    int downs;         // the entry under the bar
    int command;
    std::string proposal;
};

// What the entry proposes, in and outside a root; Enter then makes or removes it.
TEST_F(FileOps, MakeAndRemoveDirectoryProposals) {
    tree.dir("c/ABCDEFGH.IJK");
    const ProposalCase cases[] = {
        {"make outside a root", "C:\\WORK", 0, '[', "C:\\WORK\\"},
        {"make in a root", "C:\\", 0, '[', "C:\\"},
        {"remove a sub-directory", "C:\\WORK", 1, ']', "C:\\WORK\\SUB"},
        {"remove from the parent entry", "C:\\WORK", 0, ']', "C:\\WORK\\"},
        {"remove on a file", "C:\\WORK", 2, ']', ""},
        // Listed cut as \ABCDEFGH.; the proposal has its whole name.
        {"remove in a root", "C:\\", 0, ']', "C:\\ABCDEFGH.IJK"},
    };
    for (const ProposalCase& t : cases) {
        SCOPED_TRACE(t.name);
        fs.change_dir(t.start);
        for (int i = 0; i < t.downs; ++i) keys({key::DOWN});
        keys({t.command, key::ESC, key::ESC});
        EXPECT_TRUE(browse());
        const pc::TextScreen& s = console.before_key(console.keys_awaited() - 2);
        EXPECT_EQ(text(s, ENTRY_ROW, ENTRY_COL - 28, 25),
                  t.command == '[' ? "Directory name to create:" : "Directory name to remove:");
        EXPECT_EQ(text(s, ENTRY_ROW - 1, ENTRY_COL - 10, 23), " Directory Maintenance ");
        EXPECT_EQ(trimmed(text(s, ENTRY_ROW, ENTRY_COL, 30)), t.proposal);
    }
}

TEST_F(FileOps, EnterOnAProposalMakesOrRemovesTheDirectory) {
    tree.dir("c/ABCDEFGH.IJK");
    // The new name goes after the proposal, behind its last character.
    keys({'[', key::END});
    type("NEW");
    keys({key::ENTER, key::DOWN, key::DOWN, ']', key::ENTER, key::ESC});
    EXPECT_TRUE(browse());
    EXPECT_TRUE(tree.exists("c/WORK/NEW"));
    EXPECT_FALSE(tree.exists("c/WORK/SUB")) << "listed after \\NEW";
    EXPECT_TRUE(std::filesystem::is_directory(tree.path("c/WORK/NEW")));

    fs.change_dir("C:\\");
    keys({']', key::ENTER, key::ESC});
    EXPECT_TRUE(browse());
    EXPECT_FALSE(tree.exists("c/ABCDEFGH.IJK")) << "removed by its whole name";
    EXPECT_TRUE(tree.exists("c/WORK"));
}

TEST_F(FileOps, AFailedMakeOrRemoveShowsTheErrorWindowAndKeepsTheList) {
    tree.file("c/WORK/SUB/KEEP.TXT", "k");
    keys({key::DOWN, ']', key::ENTER, key::ENTER, key::ESC});
    EXPECT_TRUE(browse());
    EXPECT_TRUE(ever_shown("ACCESS DENIED"));
    EXPECT_EQ(tree.read("c/WORK/SUB/KEEP.TXT"), "k");
    keys({'[', key::END});
    type("SUB");
    keys({key::ENTER, key::ENTER, key::ESC});
    EXPECT_TRUE(browse());
    EXPECT_TRUE(ever_shown("ACCESS DENIED"));
    for (int row = 1; row <= 25; ++row)
        EXPECT_EQ(text(last_screen(), row, 1, 80).find("ACCESS"), std::string::npos);
}

// A proposal longer than the entry would be cut to another directory: the name alone is
// proposed instead, and taken in the current directory.
TEST_F(FileOps, AProposalTooLongForTheEntryIsTheNameAlone) {
    const std::string deep = "c/WORK/AAAAAAAA/BBBBBBBB/CCCCCCCC";
    tree.dir(deep + "/DDDDDDDD");
    fs.change_dir("C:\\WORK\\AAAAAAAA\\BBBBBBBB\\CCCCCCCC");
    keys({key::DOWN, ']'});
    const int asked = 1;
    keys({key::ENTER, key::ESC});
    EXPECT_TRUE(browse());
    EXPECT_EQ(trimmed(text(console.before_key(from_wait + asked + 1), ENTRY_ROW, ENTRY_COL, 30)),
              "DDDDDDDD");
    EXPECT_FALSE(tree.exists(deep + "/DDDDDDDD"));
    EXPECT_TRUE(tree.exists(deep));
}

TEST_F(FileOps, TheDirectoryMaintenanceWindowStartsMakeOrRemove) {
    keys({'D', key::ENTER, key::ESC, 'd', key::RIGHT, key::ENTER, key::ESC, key::ESC});
    EXPECT_TRUE(browse());
    const pc::TextScreen& window = console.before_key(from_wait + 1);
    EXPECT_EQ(text(window, 11, 29, 23), " Directory Maintenance ");
    EXPECT_EQ(text(window, 12, 24, 14), "Select Option:");
    EXPECT_EQ(text(window, 12, 42, 4), "Make");
    EXPECT_EQ(attr(window, 12, 42), 0x30);
    EXPECT_EQ(text(window, 12, 51, 6), "Remove");
    EXPECT_EQ(text(console.before_key(from_wait + 2), ENTRY_ROW, ENTRY_COL - 28, 25),
              "Directory name to create:");
    EXPECT_EQ(text(console.before_key(from_wait + 6), ENTRY_ROW, ENTRY_COL - 28, 25),
              "Directory name to remove:");
}

TEST_F(FileOps, EnterGoesIntoADirectoryByItsWholeName) {
    tree.dir("c/ABCDEFGH.IJK");
    fs.change_dir("C:\\");
    keys({key::ENTER, LATER, key::ENTER, key::ESC});
    EXPECT_TRUE(browse());
    EXPECT_EQ(trimmed(dir_field(console.before_key(from_wait + 1))), "C:\\ABCDEFGH.IJK");
    // Its parent entry leads back.
    EXPECT_EQ(trimmed(dir_field(last_screen())), "C:\\");
}

struct ChangeDirCase {
    const char* typed;
    std::string dir_after;
    const char* error; // shown in the error window, or null
};

TEST_F(FileOps, ChangeDirectoryByPath) {
    tree.dir("d/DATA");
    const ChangeDirCase cases[] = {
        {"SUB", "C:\\WORK\\SUB", nullptr},
        {"C:\\", "C:\\", nullptr},
        // Another drive's directory changes, the current drive does not.
        {"D:\\DATA", "C:\\WORK", nullptr},
        {"NOPE", "C:\\WORK", "PATH NOT FOUND"},
        {"Q:\\X", "C:\\WORK", "INVALID DRIVE"},
    };
    for (const ChangeDirCase& t : cases) {
        SCOPED_TRACE(t.typed);
        fs.change_dir("C:\\WORK");
        p.browser.ENTRY_TEXT.clear();
        keys({'G'});
        type(t.typed);
        keys({key::ENTER});
        if (t.error) keys({key::ENTER});
        keys({key::ESC});
        EXPECT_TRUE(browse());
        EXPECT_EQ(trimmed(dir_field(last_screen())), t.dir_after);
        if (t.error) {
            EXPECT_TRUE(ever_shown(t.error));
        }
    }
    EXPECT_EQ(fs.current_dir_of('D'), "D:\\DATA");
}

// The drive left last gives back the directory left there; any other drive starts at its
// root, and a letter that is no drive is reported and changes nothing.
TEST_F(FileOps, DriveChangeThereAndBack) {
    tree.dir("d/DATA");
    keys({key::F4, 'd', 'G'});
    type("DATA");
    keys({key::ENTER, 'i', 'c', 'I', 'D', 'i', 'q', key::ENTER, 'i', 'c', 'i', 'c', key::ESC});
    EXPECT_TRUE(browse());
    // The screen before each key after a drive change.
    const struct {
        int wait;
        const char* dir;
    } steps[] = {{2, "D:\\"},      {8, "D:\\DATA"},  {10, "C:\\WORK"}, {12, "D:\\DATA"},
                 {15, "D:\\DATA"}, {17, "C:\\WORK"}, {19, "C:\\"}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.wait);
        EXPECT_EQ(trimmed(dir_field(console.before_key(from_wait + s.wait))), s.dir);
    }
    const pc::TextScreen& window = console.before_key(from_wait + 1);
    EXPECT_EQ(text(window, 11, 31, 19), " Change Disk Drive ");
    EXPECT_EQ(text(window, 12, 23, 35), "Enter letter of new drive to use...");
    EXPECT_TRUE(ever_shown("INVALID DRIVE"));
    EXPECT_EQ(p.browser.PREV_DIR, "C:\\WORK");
}

} // namespace

namespace {

using namespace browsertest;

// The arrangement window is centred: 6 x 44 at row 10, column 19.
TEST_F(FileOps, ThePatternAndHiddenFilesWindow) {
    tree.file("c/WORK/.hidden.txt", "h");
    tree.file("c/WORK/NOTES.DOC", "n");
    keys({'F', key::CTRL_HOME});
    type("*.txt");
    keys({key::ENTER, key::ENTER, key::ESC});
    EXPECT_TRUE(browse());
    const pc::TextScreen& window = console.before_key(from_wait + 1);
    EXPECT_EQ(text(window, 10, 29, 23), " Directory Arrangement ");
    EXPECT_EQ(text(window, 11, 21, 25), "Enter File Specification:");
    EXPECT_EQ(text(window, 11, 48, 12), "*.*         ");
    EXPECT_EQ(text(window, 13, 21, 25), "Show Hidden/System Files:");
    EXPECT_EQ(text(window, 13, 48, 3), "Yes") << "hidden files are shown";
    EXPECT_EQ(text(window, 13, 53, 7), "No  Yes");
    // Back from the entry: the state cell is emptied and the menu takes the answer.
    EXPECT_EQ(text(console.before_key(from_wait + 8), 13, 48, 3), "   ");
    EXPECT_EQ(p.BROWSE_SPEC, "*.TXT");
    EXPECT_EQ(p.BROWSE_HIDE(), 1);
    // Only the text files: no directory matches the pattern, the hidden file is left out.
    const pc::TextScreen& list = last_screen();
    EXPECT_EQ(text(list, 5, 30, 5), "A    ");
    EXPECT_EQ(text(list, 7, 30, 5), "C    ");
    EXPECT_EQ(text(list, 8, 30, 5), "     ");
}

} // namespace
