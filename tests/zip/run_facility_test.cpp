/*
 * Runs DOS commands in the three ways the program has and checks what each does to the terminal.
 * FULL_RUN hands the console over and takes it back, LIGHT_RUN works on the program's own screen
 * and drive state, and WORK_RUN covers the open window, then restores it. The results are read
 * from the console's hand-over counts, its screen cells, RUN_STATUS and the log that the fixture
 * program writes.
 */
#include "zip/run/run_facility.h"
#include "zip/run/work_window.h"

#include "frame/state/program.h"
#include "pc/headless_console.h"
#include "tests/testkit/temp_tree.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using ::testing::HasSubstr;

const std::string FIXTURES = std::string(QIX_BINARY_DIR) + "/tests/fixtures/dos";

// C: is a temporary folder, D: the fixture programs; the DOS-program fixture also writes what
// it received to a log in the tree.
struct RunFacility : ::testing::Test {
    // Stays first: c, fs and p are each built from members above them, so the order of declaration
    // is the order they need.
    testkit::TempTree tree;
    std::string c = tree.dir("c");
    pc::HeadlessConsole console;
    dos::FileSystem fs{dos::DriveTable{{'C', c}, {'D', FIXTURES}}, c};
    frame::Program p{console, fs};

    RunFacility() { ::setenv("QIX_FIXTURE_LOG", tree.path("log.txt").c_str(), 1); }
    ~RunFacility() override { ::unsetenv("QIX_FIXTURE_LOG"); }

    std::string row(int r) { return console.text(r); }
};

TEST_F(RunFacility, AFullRunHandsTheTerminalOverAndTakesItBack) {
    p.cfg.ZPTH = "D:\\";
    // The tail keeps its leading space, its backslashes and the unexpanded wildcard, and stops
    // where the redirection begins. ARGC stays 1 although the tail holds four words.
    zip::FULL_RUN(p, "D:\\PKZIP -^ -sSecret A.ZIP \\DOC\\*.TXT > NUL");
    EXPECT_THAT(tree.read("log.txt"), HasSubstr("TAIL=[ -^ -sSecret A.ZIP \\DOC\\*.TXT ]\n"));
    EXPECT_THAT(tree.read("log.txt"), HasSubstr("ARGC=1\n"));
    EXPECT_EQ(console.hand_overs(), 1);
    EXPECT_EQ(console.take_backs(), 1);
    EXPECT_EQ(p.RUN_STATUS, 0);

    zip::FULL_RUN(p, "D:\\TAIL /EXIT=4 > NUL");
    EXPECT_EQ(p.RUN_STATUS, 4);
    zip::FULL_RUN(p, "NOSUCH > NUL");
    // Three runs, three take-backs: a command that is not found still returns the terminal.
    EXPECT_EQ(console.take_backs(), 3);
}

TEST_F(RunFacility, ALightRunOfClsBlanksTheScreenWithoutHandingItOver) {
    console.screen().write(5, 10, "Working...", 0x05);
    console.screen().cursor() = {12, 30, false, false};
    zip::LIGHT_RUN(p, "CLS");
    EXPECT_EQ(console.hand_overs(), 0);
    for (int r = 1; r <= pc::ROWS; ++r) EXPECT_EQ(row(r), std::string(80, ' '));
    EXPECT_EQ(console.attr(5, 10), 0x07);
    EXPECT_EQ(console.screen().cursor().row, 1);
    EXPECT_EQ(console.screen().cursor().col, 1);
}

TEST_F(RunFacility, ALightRunChangesTheProgramsDosStateAndShowsItsMessagesOnTheScreen) {
    tree.dir("c/work");
    zip::LIGHT_RUN(p, "CD WORK");
    EXPECT_EQ(fs.current_dir(), "C:\\WORK");

    console.screen().cursor() = {3, 1, false, false};
    zip::LIGHT_RUN(p, "CD NOWHERE");
    EXPECT_EQ(fs.current_dir(), "C:\\WORK");
    EXPECT_EQ(console.text(3, 1, 17), "Invalid directory");
    EXPECT_EQ(console.screen().cursor().row, 4);
    EXPECT_EQ(console.hand_overs(), 0);
}

TEST_F(RunFacility, LightRunOutputScrollsAtTheBottomRow) {
    console.screen().write(1, 1, "top line", 0x1F);
    // On row 25 the line end after "last" scrolls everything up by one: the text lands on row 24
    // and row 1 is lost.
    console.screen().cursor() = {25, 1, false, false};
    zip::LIGHT_RUN(p, "ECHO last");
    EXPECT_EQ(console.text(24, 1, 4), "last");
    EXPECT_EQ(console.text(25, 1, 4), "    ");
    EXPECT_EQ(console.text(1, 1, 8), std::string(8, ' '));
}

// The work run covers the screen, runs the command and gives the screen back; only the
// prompting ending takes a key.
TEST_F(RunFacility, AWorkRunWaitsForAKeyOnlyWhenItPrompts) {
    struct Case {
        zip::Ending ending;
        int keys_left;
    };
    for (const Case c : {Case{zip::Ending::Prompt, 0}, Case{zip::Ending::NoPrompt, 1}}) {
        // The window covers rows 5 to 7, so row 6 runs through it and shows whether it came back.
        ui::Screen under(ui::ScreenDef{
            .rows = 3, .cols = 10, .row = 5, .col = 5, .elements = {ui::Fill{1, 1, 3, 10, 0x1F}}});
        p.ui.OPEN_SCREEN(under);
        const std::string before = row(6);
        console.type("k");
        zip::WORK_RUN(p, "D:\\TAIL > NUL", nullptr, c.ending);
        EXPECT_EQ(console.keys_left(), c.keys_left);
        EXPECT_EQ(p.ui.current(), &under);
        EXPECT_EQ(row(6), before);
        EXPECT_FALSE(console.screen().cursor().visible);
        p.ui.CLOSE_SCREEN(under);
        // Uses up the key left unread, so that no key is carried into a further case.
        if (c.keys_left) console.wait_key();
    }
    EXPECT_EQ(console.hand_overs(), 2);
}

} // namespace
