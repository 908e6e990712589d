// V, B and X: the viewer, and a command of the user's, run from the browser.
#include "tests/browser/file_ops_world.h"

#include <cstdlib>

namespace {

using namespace browsertest;

// Programs the runs may start, in a directory of their own that PATH names; each writes
// its arguments to a log.
struct Runs : FileOps {
    std::string bin = tree.dir("bin");
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";

    void SetUp() override {
        FileOps::SetUp();
        logging_program("bin/viewer", "viewer.log");
        logging_program("bin/pager", "pager.log");
        setenv("PATH", (bin + ":" + path).c_str(), 1);
        unsetenv("PAGER");
        // What must never run: programs and batch files of the browsed directory.
        tree.file("c/WORK/VIEWER.BAT", "@ECHO local > RAN.TXT\r\n");
        tree.file("c/WORK/RUNME.BAT", "@ECHO itself > RAN.TXT\r\n");
    }
    void TearDown() override {
        setenv("PATH", path.c_str(), 1);
        unsetenv("PAGER");
    }
    void logging_program(const std::string& rel, const std::string& log) {
        tree.file(rel, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> " + tree.path(log) + "\n");
        std::filesystem::permissions(tree.path(rel), std::filesystem::perms::owner_all);
    }
    std::string log(const char* rel) const { return tree.exists(rel) ? tree.read(rel) : ""; }
};

// \.., \SUB, A.TXT, B.TXT, C.TXT, RUNME.BAT, VIEWER.BAT: RUNME.BAT is the sixth entry.
TEST_F(Runs, ViewRunsTheViewerFromPathNeverAFileOfTheDirectory) {
    p.cfg.VIEWER = "VIEWER -n";
    keys({key::DOWN, key::DOWN, 'V', 'b', key::ESC});
    EXPECT_TRUE(browse());
    // V with the file, then B alone.
    EXPECT_EQ(log("viewer.log"), "-n\n" + work + "/A.TXT\n-n\n");
    EXPECT_FALSE(tree.exists("c/WORK/RAN.TXT"));
    EXPECT_EQ(console.hand_overs(), 2) << "V and B each hand the terminal to the viewer";
}

TEST_F(Runs, WithNoViewerSetViewUsesThePagerAndNeverRunsTheFile) {
    const struct {
        const char* pager; // PAGER, or null for none
        const char* log;
    } cases[] = {{"pager", "pager.log"}, {nullptr, "less.log"}};
    logging_program("bin/less", "less.log");
    for (const auto& t : cases) {
        SCOPED_TRACE(t.log);
        if (t.pager)
            setenv("PAGER", (bin + "/" + t.pager).c_str(), 1);
        else
            unsetenv("PAGER");
        keys({key::DOWN, key::DOWN, key::DOWN, key::DOWN, key::DOWN, 'V', key::ESC});
        EXPECT_TRUE(browse());
        EXPECT_EQ(log(t.log), work + "/RUNME.BAT\n");
        EXPECT_FALSE(tree.exists("c/WORK/RAN.TXT"));
    }
}

TEST_F(Runs, AViewerThatCannotBeFoundIsReported) {
    p.cfg.VIEWER = "NOSUCH";
    tree.file("c/WORK/NOSUCH.BAT", "@ECHO local > RAN.TXT\r\n");
    keys({key::DOWN, key::DOWN, 'V', key::ENTER, key::ESC});
    EXPECT_TRUE(browse());
    EXPECT_TRUE(ever_shown("VIEWER PROGRAM NOT FOUND"));
    EXPECT_FALSE(tree.exists("c/WORK/RAN.TXT"));
    EXPECT_EQ(console.hand_overs(), 0);
}

TEST_F(Runs, ExecuteRunsTheCommandAndReadsTheDirectoryAgain) {
    keys({'X'});
    type("ECHO made > OUT.TXT");
    keys({key::ENTER, 'k', key::ESC});
    EXPECT_TRUE(browse());
    EXPECT_EQ(tree.read("c/WORK/OUT.TXT"), "made \r\n");
    const pc::TextScreen& after = console.before_key(console.keys_awaited() - 2);
    EXPECT_EQ(text(after, 25, 53, 27), "Press any key to continue..");
    EXPECT_EQ(attr(after, 25, 53), 0x05);
    EXPECT_EQ(attr(after, 25, 80), 0x85);
    EXPECT_EQ(text(after, 1, 36, 9), "Working..");
    // The input window's title is cut to its cell.
    EXPECT_EQ(text(console.before_key(from_wait + 1), 11, 29, 23),
              "\xCD\xCD\xCD Execute Command \xCD\xCD\xCD");
    EXPECT_EQ(text(last_screen(), 10, 30, 3), "OUT") << "the new file is listed";
}

} // namespace
