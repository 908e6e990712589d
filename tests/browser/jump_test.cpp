// "Jump to...": a prefix of the name, and after a dot a prefix of the extension, from the
// window's first row on.
#include "tests/browser/browser_world.h"

#include "pc/key_codes.h"

#include <vector>

namespace browsertest {
namespace {

using namespace pc::key;

TEST_F(BrowserTest, JumpFindsTheFirstEntryBeginningWithTheTypedText) {
    for (const char* f : {"WORK/AAA.TXT", "WORK/README", "WORK/README.TXT", "WORK/ZED"})
        tree.file(f);
    tree.dir("WORK/SUB");
    // \.., \SUB, AAA.TXT, README, README.TXT, ZED
    struct Case {
        std::vector<int> before; // keys before J
        const char* typed;
        int bar;
    } cases[] = {
        {{}, "read.", 4},         // upper-cased; an empty rest matches any extension
        {{}, "README.T", 5},      //
        {{}, "\\", 1},            // the parent is the first directory entry
        {{}, "\\S", 2},           //
        {{}, "", 1},              // an empty entry: the window's first entry
        {{DOWN, DOWN}, "XYZ", 3}, // no match: the bar stays
        {{}, "Z.", 6},            // a name without extension
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        for (int k : c.before) console.keys({k});
        console.keys({'j'});
        console.type(c.typed);
        EXPECT_TRUE(browse({ENTER, ESC}));
        EXPECT_EQ(bar_row(last_screen()), c.bar);
    }
}

TEST_F(BrowserTest, TheJumpWindowAndItsEsc) {
    tree.file("WORK/A.TXT");
    console.keys({DOWN, 'J', 'A'});
    EXPECT_TRUE(browse({ESC, ESC}));
    const auto& s = console.before_key(3);
    EXPECT_EQ(text(s, 12, 29, 10), "Jump to...");
    EXPECT_EQ(text(s, 12, 40, 12), "A           ");
    EXPECT_EQ(attr(s, 12, 40), 0x30);
    EXPECT_EQ(bar_row(last_screen()), 2) << "Esc moves nothing";
    EXPECT_EQ(text(last_screen(), 12, 29, 10), text(console.before_key(1), 12, 29, 10))
        << "the window is closed";
}

// A target among the last 15 entries shows the last 15 with the bar on it.
TEST_F(BrowserTest, AJumpNearTheEndShowsTheLastWindow) {
    root_with_files(40);
    console.keys({'j'});
    console.type("F30");
    EXPECT_TRUE(browse({ENTER, ESC}));
    EXPECT_EQ(text(last_screen(), 5, 30, 3), "F26");
    EXPECT_EQ(bar_row(last_screen()), 5);
    console.keys({'j'});
    console.type("F12");
    EXPECT_TRUE(browse({ENTER, ESC}));
    EXPECT_EQ(text(last_screen(), 5, 30, 3), "F12");
    EXPECT_EQ(bar_row(last_screen()), 1);
}

} // namespace
} // namespace browsertest
