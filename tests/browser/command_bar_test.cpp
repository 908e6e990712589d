// The command bar and its drop-downs: an item's letter or Enter places its command's key,
// which the key loop then runs as if it had been typed.
#include "tests/browser/browser_world.h"

#include "pc/key_codes.h"

#include <vector>

namespace browsertest {
namespace {

using namespace pc::key;

struct CommandBar : BrowserTest {
    void SetUp() override {
        BrowserTest::SetUp();
        tree.file("WORK/A.TXT");
        tree.file("WORK/B.TXT");
    }
};

TEST_F(CommandBar, TheBarItsDescriptionsAndTheMarkedRow) {
    EXPECT_TRUE(browse({'/', RIGHT, ESC, ESC}));
    const auto& open = console.before_key(1);
    EXPECT_EQ(text(open, 1, 1, 80), " Dir Tag Copy Erase Rename Move View to-Zip List (Q)sfx drIve"
                                    " eXecute Win Print ");
    EXPECT_EQ(attr(open, 1, 2), 0x30);
    EXPECT_EQ(attr(open, 1, 6), 0x1F);
    EXPECT_EQ(text(open, 2, 1, 26), "  Directory maintenance   ");
    EXPECT_EQ(text(open, 5, 28, 1), "\xDB") << "the row acted on, untagged";
    const auto& moved = console.before_key(2);
    EXPECT_EQ(attr(moved, 1, 6), 0x30);
    EXPECT_EQ(text(moved, 2, 3, 39), "Tag or Untag all files in Subdirectory ");
    const auto& closed = last_screen();
    EXPECT_EQ(text(closed, 1, 1, 3), text(console.before_key(0), 1, 1, 3));
    EXPECT_EQ(text(closed, 5, 28, 1), " ");
    EXPECT_EQ(attr(closed, 5, 28), 0x30) << "the bar back on its row";
}

// A drop-down hangs over the description line: no piece of the bar item's description stays
// beside it, and Esc back on the bar shows the description again whole.
TEST_F(CommandBar, ADropDownLeavesNoPieceOfTheDescriptionBesideIt) {
    struct Case {
        int letter;
        int left, right; // the drop-down's columns, its shadow included
        const char* description;
    };
    for (const Case& c : {Case{'d', 1, 23, "Directory maintenance"},
                          Case{'t', 5, 18, "Tag or Untag all files in Subdirectory"},
                          Case{'z', 37, 65, "Convert compressed files to a Zip files"}}) {
        SCOPED_TRACE(c.description);
        const int first = console.keys_awaited();
        EXPECT_TRUE(browse({'/', c.letter, ESC, ESC, ESC}));
        const pc::TextScreen& down = console.before_key(first + 2);
        for (int col = 1; col <= 80; ++col) {
            if (col >= c.left && col <= c.right) continue;
            EXPECT_EQ(text(down, 2, col, 1), " ") << "column " << col;
            EXPECT_EQ(attr(down, 2, col), 0x1F) << "column " << col;
        }
        const pc::TextScreen& back = console.before_key(first + 3);
        EXPECT_EQ(text(back, 2, 3, static_cast<int>(std::string(c.description).size())),
                  c.description);
    }
}

TEST_F(CommandBar, ATaggedRowIsMarkedWithTheInverseBullet) {
    EXPECT_TRUE(browse({DOWN, ' ', UP, LEFT, ESC, ESC}));
    EXPECT_EQ(text(console.before_key(4), 6, 28, 1), "\x08");
    EXPECT_EQ(text(last_screen(), 6, 28, 1), "\xFB") << "the tag back";
}

TEST_F(CommandBar, ItemsAndDropDownsStartTheirCommands) {
    // \.., A.TXT, B.TXT
    struct Case {
        std::vector<int> keys;
        int row, col;
        const char* shown; // before the last key
    } cases[] = {
        {{'/', 'w'}, 5, 18, "NAME      EXT"},                   // Win: the wide layout
        {{'/', 't'}, 3, 7, "Tag All"},                          // the tag drop-down
        {{'/', 't', 't'}, 24, 51, "  2"},                       // Tag All
        {{'/', 't', 't', '/', 't', 'u'}, 24, 51, "  0"},        // Untag All
        {{'/', 'd'}, 3, 3, "Change Directory"},                 //
        {{'/', 'd'}, 7, 3, "File Srch Spec  "},                 //
        {{'/', 'd', 'm'}, 12, 11, "Directory name to create:"}, // "Make Directory": [
        {{'/', 'd', 'r'}, 12, 11, "Directory name to remove:"}, // "Remove Directory": ]
        {{'/', 'd', ESC}, 2, 3, "Directory maintenance"},       // Esc: back on the bar
        {{'/', 'z'}, 3, 39, "Convert highlighted file"},        // the convert drop-down
        {{'/', 'x'}, 12, 11, "Enter Command:"},                 // eXecute
        {{'/', ENTER, 's'}, 12, 21, "Listing Sort Order:"},     // Enter on Dir, Sort Directory
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        p.BROWSE_WIDE() = 0;
        const int before = console.keys_awaited();
        for (int k : c.keys) console.keys({k});
        EXPECT_FALSE(browse({})) << "waits for the key after";
        const auto& s = console.before_key(before + static_cast<int>(c.keys.size()));
        EXPECT_EQ(text(s, c.row, c.col, static_cast<int>(std::string_view(c.shown).size())),
                  c.shown);
    }
}

} // namespace
} // namespace browsertest
