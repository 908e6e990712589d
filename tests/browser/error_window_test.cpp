// Error windows over the browser as the user meets them: the box names what went wrong, and
// once its key is pressed nothing of it stays on the screen, in the browser's window or
// beside it, then or after the window is switched or the browser left.
#include "tests/browser/file_ops_world.h"

#include <unistd.h>

namespace {

using namespace browsertest;

// The shaded screen the menus leave under the browser.
constexpr pc::Cell BACKGROUND{0xB1, 0x01};

void shade(pc::TextScreen& s) {
    for (int row = 1; row <= pc::ROWS; ++row)
        for (int col = 1; col <= pc::COLS; ++col) s.put(row, col, BACKGROUND);
}

struct BoxCase {
    const char* name;
    std::vector<int> keys; // up to the error box
    const char* typed;     // into the command's entry
    const char* message;
};

TEST_F(FileOps, AnErrorWindowLeavesNothingBehind) {
    tree.file("c/WORK/SUB/KEEP.TXT", "full");
    const BoxCase cases[] = {
        {"removing a full directory", {key::DOWN, ']'}, "", "ACCESS DENIED"},
        {"renaming onto a file", {key::DOWN, key::DOWN, 'R'}, "B.TXT", "FILE ALREADY EXISTS"},
        {"a path that is not there", {'G'}, "NOSUCH", "PATH NOT FOUND"},
    };
    for (const BoxCase& t : cases) {
        SCOPED_TRACE(t.name);
        shade(console.screen());
        p.browser.ENTRY_TEXT.clear();
        for (int k : t.keys) keys({k});
        type(t.typed);
        // Enter completes the entry, the next key closes the box; W twice opens the narrow
        // window again over what the wide one covered.
        keys({key::ENTER, key::ENTER, 'W', 'W', key::ESC});
        EXPECT_TRUE(browse());
        EXPECT_TRUE(ever_shown(t.message));
        const pc::TextScreen& after = last_screen();
        for (int row = 1; row <= pc::ROWS; ++row)
            for (int col = 1; col <= pc::COLS; ++col) {
                if (col >= 25 && col <= 57) continue; // the narrow window and its shadow
                SCOPED_TRACE(testing::Message() << "row " << row << " column " << col);
                EXPECT_EQ(after.get(row, col).ch, BACKGROUND.ch);
                EXPECT_EQ(after.get(row, col).attr, BACKGROUND.attr);
            }
        EXPECT_EQ(text(after, 7, 30, 5), "A    ") << "the list as it was";
        // Left, the browser gives back the screen it was started over, every cell.
        for (int row = 1; row <= pc::ROWS; ++row)
            for (int col = 1; col <= pc::COLS; ++col) {
                SCOPED_TRACE(testing::Message() << "left: row " << row << " column " << col);
                EXPECT_EQ(console.ch(row, col), BACKGROUND.ch);
                EXPECT_EQ(console.attr(row, col), BACKGROUND.attr);
            }
    }
}

// Rename, as DOS's own, refuses a name that is taken, whichever way it names the file there;
// only Copy's and Move's modes may replace one.
TEST_F(FileOps, RenameNeverReplacesAFile) {
    tree.file("c/WORK/SUB/A.TXT", "in sub");
    tree.file("c/WORK/Long Name.txt", "long");
    struct Case {
        const char* name;
        const char* dest;
        const char* kept; // the file of that name, as it was
        const char* content;
    };
    const Case cases[] = {
        {"another file", "B.TXT", "c/WORK/B.TXT", "b"},
        {"a DOS alias of a host name", "LONGNA~1.TXT", "c/WORK/Long Name.txt", "long"},
        {"a file of its name in the directory", "SUB", "c/WORK/SUB/A.TXT", "in sub"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        keys({key::DOWN, key::DOWN, 'R'});
        type(t.dest);
        keys({key::ENTER, key::ENTER, key::ESC});
        EXPECT_TRUE(browse());
        EXPECT_TRUE(ever_shown("FILE ALREADY EXISTS"));
        EXPECT_EQ(tree.read(t.kept), t.content);
        EXPECT_EQ(tree.read("c/WORK/A.TXT"), "a");
    }
    // A name that is free is taken as before.
    keys({key::DOWN, key::DOWN, 'R'});
    type("FREE.TXT");
    keys({key::ENTER, key::ESC});
    EXPECT_TRUE(browse());
    EXPECT_EQ(tree.read("c/WORK/FREE.TXT"), "a");
}

// A link is another name for the same file: copying or moving the file onto it is refused by
// the browser's own words, and the file stays whole.
TEST_F(FileOps, CopyOrMoveOntoALinkToTheFileIsRefused) {
    ASSERT_EQ(symlink("A.TXT", tree.path("c/WORK/LINK.TXT").c_str()), 0);
    ASSERT_EQ(link(tree.path("c/WORK/B.TXT").c_str(), tree.path("c/WORK/HARD.TXT").c_str()), 0);
    struct Case {
        int command;
        int downs; // A.TXT or B.TXT
        const char* dest;
    };
    for (const Case& t : {Case{'C', 2, "LINK.TXT"}, Case{'M', 2, "LINK.TXT"},
                          Case{'C', 3, "HARD.TXT"}, Case{'M', 3, "HARD.TXT"}}) {
        SCOPED_TRACE(testing::Message() << char(t.command) << " onto " << t.dest);
        p.browser.COPY_DEST.clear();
        for (int i = 0; i < t.downs; ++i) keys({key::DOWN});
        keys({t.command});
        type(t.dest);
        keys({key::ENTER, key::ENTER, key::ENTER, key::ESC});
        EXPECT_TRUE(browse());
        EXPECT_TRUE(ever_shown("A FILE CANNOT BE COPIED ONTO ITSELF"));
        EXPECT_EQ(tree.read("c/WORK/A.TXT"), "a");
        EXPECT_EQ(tree.read("c/WORK/B.TXT"), "b");
    }
}

} // namespace
