// E and P from the keys: the verification window, its keys, and the pass.
#include "tests/browser/file_ops_world.h"

#include "dos/print/print_spooler.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

using namespace browsertest;

// The verification window is centred: 6 x 40 at row 10, column 21.
constexpr int VER_ROW = 10, VER_COL = 21;

struct VerifyCase {
    const char* name;
    int command;
    bool tag_two; // A.TXT and B.TXT tagged, else A.TXT highlighted
    int answer;
    bool a_kept, b_kept;
};

TEST_F(FileOps, TheEraseVerificationAndItsKeys) {
    const VerifyCase cases[] = {
        {"Y erases the file", 'E', false, 'y', false, true},
        {"Esc keeps it", 'E', false, key::ESC, true, true},
        {"another key keeps it", 'E', false, 'x', true, true},
        {"C cancels printing, erases nothing", 'E', false, 'C', true, true},
        {"Y erases the tagged files", 'E', true, 'Y', false, false},
        {"a key other than Y keeps them", 'E', true, 'n', true, true},
    };
    for (const VerifyCase& t : cases) {
        SCOPED_TRACE(t.name);
        tree.file("c/WORK/A.TXT", "a");
        tree.file("c/WORK/B.TXT", "b");
        keys({key::DOWN, key::DOWN});
        if (t.tag_two) keys({' ', ' '});
        keys({t.command, t.answer, LATER, key::ESC});
        EXPECT_TRUE(browse());
        EXPECT_EQ(tree.exists("c/WORK/A.TXT"), t.a_kept);
        EXPECT_EQ(tree.exists("c/WORK/B.TXT"), t.b_kept);
        EXPECT_TRUE(tree.exists("c/WORK/C.TXT"));
        const pc::TextScreen* asked = seen(VER_ROW, VER_COL + 13, " Verification ");
        ASSERT_NE(asked, nullptr);
        EXPECT_EQ(text(*asked, VER_ROW + 1, VER_COL + 2, 35),
                  t.tag_two ? "  Press 'Y' to erase 2 marked files"
                            : "       Press 'Y' to erase...       ");
        EXPECT_EQ(attr(*asked, VER_ROW + 1, VER_COL + 2), 0x1E);
        EXPECT_EQ(text(*asked, VER_ROW + 3, VER_COL + 14, 12),
                  t.tag_two ? "            " : "A.TXT       ");
        // The list is read again after each answer but Esc: no tag is left.
        EXPECT_EQ(tagged_field(last_screen()), "  0");
    }
}

// A text pasted over the list is no key: "ey" neither opens the erase question nor answers it,
// and the tagged files stay, tagged.
TEST_F(FileOps, APasteErasesNothing) {
    keys({key::DOWN, key::DOWN, ' ', ' '});
    console.paste("ey");
    keys({key::ESC});
    EXPECT_TRUE(browse());
    EXPECT_EQ(seen(VER_ROW, VER_COL + 13, " Verification "), nullptr);
    for (const char* f : {"c/WORK/A.TXT", "c/WORK/B.TXT", "c/WORK/C.TXT"})
        EXPECT_TRUE(tree.exists(f)) << f;
    EXPECT_EQ(tagged_field(last_screen()), "  2");
}

// An erase that fails shows the error window, after the file and again after the pass.
TEST_F(FileOps, AFailedEraseShowsTheErrorWindow) {
    console.on_key_wait = [&](int k) {
        if (k == 3) std::filesystem::remove(tree.path("c/WORK/A.TXT"));
    };
    keys({key::DOWN, key::DOWN, 'E', 'Y', key::ENTER, key::ENTER, key::ESC});
    EXPECT_TRUE(browse());
    int boxes = 0;
    for (int k = from_wait; k < console.keys_awaited(); ++k)
        for (int row = 1; row <= 25; ++row)
            boxes +=
                text(console.before_key(k), row, 1, 80).find("FILE NOT FOUND") != std::string::npos;
    EXPECT_EQ(boxes, 2);
    EXPECT_TRUE(tree.exists("c/WORK/B.TXT"));
}

// A waiting Esc stops the pass before the next file: typed ahead, before the first. The
// prompt cell then says how far the pass came, until a key is pressed.
TEST_F(FileOps, AnEscTypedAheadStopsAnErasePass) {
    keys({key::DOWN, key::DOWN, ' ', ' ', 'E', 'Y', key::ESC, LATER, key::ENTER, key::ESC});
    EXPECT_TRUE(browse());
    EXPECT_EQ(waits_showing(VER_ROW + 1, VER_COL + 2 + (34 - 26) / 2, "Stopped: 0 of 2 files done"),
              1);
    EXPECT_TRUE(tree.exists("c/WORK/A.TXT"));
    EXPECT_TRUE(tree.exists("c/WORK/B.TXT"));
}

struct PrintCommands : FileOps {
    void SetUp() override {
        FileOps::SetUp();
        const std::string lp = script("bin/lp", "printf '%s\\n' \"$@\" >> " + tree.path("lp.log") +
                                                    "\necho 'request id is fake-7 (1 file(s))'\n");
        setenv("QIX_LP", lp.c_str(), 1);
        const std::string cancel =
            script("bin/cancel", "echo \"$@\" >> " + tree.path("cancel.log") + "\n");
        setenv("QIX_CANCEL", cancel.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("QIX_LP");
        unsetenv("QIX_CANCEL");
    }
    std::string script(const char* rel, const std::string& body) {
        const std::string path = tree.file(rel, "#!/bin/sh\n" + body);
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        return path;
    }
    // A log once it holds `lines` lines: the spooler never waits for its commands.
    std::string logged(const char* rel, std::size_t lines) {
        std::string log;
        for (int i = 0; i < 300; ++i) {
            dos::print_spooler().poll();
            log = tree.exists(rel) ? tree.read(rel) : "";
            if (static_cast<std::size_t>(std::count(log.begin(), log.end(), '\n')) >= lines) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return log;
    }
};

TEST_F(PrintCommands, PrintQueuesTheTaggedFilesAfterTheVerification) {
    keys({key::DOWN, key::DOWN, ' ', ' ', 'P', 'y', LATER, key::ESC});
    EXPECT_TRUE(browse());
    const pc::TextScreen* asked =
        seen(VER_ROW + 1, VER_COL + 2, "  Press 'Y' to print marked files");
    EXPECT_NE(asked, nullptr);
    // Each file is its own print job; the jobs may log in either order.
    const std::string log = logged("lp.log", 2);
    EXPECT_NE(log.find(work + "/A.TXT\n"), std::string::npos);
    EXPECT_NE(log.find(work + "/B.TXT\n"), std::string::npos);
    EXPECT_EQ(log.find("C.TXT"), std::string::npos);
    EXPECT_TRUE(tree.exists("c/WORK/A.TXT"));
    EXPECT_EQ(tagged_field(last_screen()), "  0");
}

// C at the verification, also when erasing, cancels the jobs queued ("PRINT /t").
TEST_F(PrintCommands, CAtTheVerificationCancelsThePrintJobs) {
    keys({key::DOWN, key::DOWN, 'P', 'Y', key::DOWN, key::DOWN, 'E', 'c', key::ESC});
    EXPECT_TRUE(browse());
    EXPECT_EQ(logged("lp.log", 1), work + "/A.TXT\n");
    // The run's spooler also cancels what earlier tests queued.
    EXPECT_NE(logged("cancel.log", 1).find("fake-7"), std::string::npos);
    EXPECT_TRUE(tree.exists("c/WORK/A.TXT"));
}

// The error window names the print command that is missing, as a path or a name in PATH;
// the tagged files keep their tags, since nothing was printed.
TEST_F(PrintCommands, WithoutAPrintCommandTheErrorWindowNamesIt) {
    for (const std::string& command : {tree.path("bin/nothing-here"), std::string("no-lp-here")}) {
        SCOPED_TRACE(command);
        setenv("QIX_LP", command.c_str(), 1);
        keys({key::DOWN, key::DOWN, 'P', 'Y', key::ENTER, 'T', 'P', 'Y', key::ENTER, key::ESC});
        EXPECT_TRUE(browse());
        EXPECT_NE(seen(VER_ROW + 1, VER_COL + 2, "       Press 'Y' to print..."), nullptr);
        const std::string named =
            "PRINT COMMAND NOT FOUND: " + command.substr(command.rfind('/') + 1);
        EXPECT_TRUE(ever_shown(named));
        EXPECT_FALSE(ever_shown("ACCESS DENIED"));
        EXPECT_EQ(tagged_field(last_screen()), "  3");
    }
}

} // namespace
