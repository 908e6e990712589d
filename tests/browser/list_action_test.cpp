// L starts the zip lister on the highlighted file: a pick made there leaves the browser at
// once for its caller; anything else goes back to the list with nothing picked.
#include "tests/browser/browser_world.h"

#include "lister/listit.h"
#include "pc/key_codes.h"

#include <string>

namespace browsertest {
namespace {

using namespace pc::key;

struct ListAction : BrowserTest {
    std::string handed; // what the lister found in PICKED_FILES
    void SetUp() override {
        BrowserTest::SetUp();
        tree.file("WORK/A.ZIP");
        tree.file("WORK/NOTES.TXT", "no archive\r\n");
        tree.dir("WORK/SUB");
    }
};

// \.., SUB, then A.ZIP (row 3) and NOTES.TXT (row 4).
TEST_F(ListAction, APickInTheListerLeavesTheBrowserAtOnce) {
    p.LISTIT = [&](frame::Program& q) {
        handed = q.opt.PICKED_FILES.str();
        q.opt.PICKED_FILES = " DOCS/A.TXT";
        q.opt.FROM_LISTER = 1;
    };
    EXPECT_TRUE(browse({DOWN, DOWN, 'l'}));
    EXPECT_EQ(handed, "A.ZIP");
    EXPECT_EQ(p.opt.PICKED_FILES, " DOCS/A.TXT");
}

TEST_F(ListAction, NothingPickedOrADirectoryKeepsTheBrowserOpen) {
    int started = 0;
    p.LISTIT = [&](frame::Program& q) {
        ++started;
        handed = q.opt.PICKED_FILES.str();
    };
    EXPECT_FALSE(browse({DOWN, 'l', DOWN, DOWN, 'L'}));
    EXPECT_EQ(started, 1) << "not on a directory";
    EXPECT_EQ(handed, "NOTES.TXT");
    EXPECT_TRUE(p.opt.PICKED_FILES.blank()) << "the lister left the archive's name there";
}

// The real lister on a file that is no archive: its message, and Esc in the browser after it
// hands nothing back.
TEST_F(ListAction, AFileThatIsNoArchiveGetsTheListersMessage) {
    p.LISTIT = lister::LISTIT;
    EXPECT_TRUE(browse({END, 'l', 'x', ESC}));
    bool message = false;
    for (int r = 1; r <= 25; ++r)
        message |= text(console.before_key(2), r, 1, 80).find("ZIP Header not found...") !=
                   std::string::npos;
    EXPECT_TRUE(message);
    EXPECT_TRUE(p.opt.PICKED_FILES.blank());
    EXPECT_EQ(p.opt.FROM_LISTER, 0);
}

} // namespace
} // namespace browsertest
