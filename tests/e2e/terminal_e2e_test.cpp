// The terminal as the program leaves it, read from tmux's own state: back on the alternate
// screen with the program's modes after a viewer left it, and the shell's screen at the end;
// the size notice ends the program on Ctrl-C or Esc twice, as it says.
#include "tests/testkit/program_run.h"
#include "tests/testkit/temp_tree.h"
#include "tests/testkit/tmux_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <sys/wait.h>
#include <vector>

namespace {

using testkit::TmuxScreen;

const std::string MODES = "#{alternate_on} #{keypad_flag}#{keypad_cursor_flag}";

TEST(TerminalE2E, AfterAViewerLeftTheAlternateScreenTheProgramIsBackOnIt) {
    if (!TmuxScreen::available()) GTEST_SKIP() << "tmux is not installed";
    TmuxScreen t({QIX_BINARY_DIR "/tests/fixtures/hand_over_demo", "viewer"});
    ASSERT_TRUE(t.wait_for("type a line:")) << t.screen_text();
    t.type("v");
    t.keys({"Enter"});
    ASSERT_TRUE(t.wait_for("Press any key to continue..")) << t.screen_text();
    EXPECT_EQ(t.pane_state(MODES), "1 11");
    t.keys({"x"});
    ASSERT_TRUE(t.wait_for("MENU SCREEN")) << t.screen_text();
    t.keys({"x"});
    EXPECT_EQ(t.wait_exit(), 0);
    // the shell's screen, without the program's last one
    EXPECT_EQ(t.pane_state(MODES), "0 00");
    EXPECT_FALSE(t.shows("MENU SCREEN")) << t.screen_text();
    EXPECT_FALSE(t.shows("Press any key")) << t.screen_text();
}

TEST(TerminalE2E, TheSizeNoticeEndsTheProgramOnCtrlCOrEscTwice) {
    if (!TmuxScreen::available()) GTEST_SKIP() << "tmux is not installed";
    for (const auto& keys : {std::vector<std::string_view>{"C-c"},
                             std::vector<std::string_view>{"Escape", "Escape"}}) {
        TmuxScreen::Options small;
        small.rows = 20;
        small.cols = 70;
        TmuxScreen t({QIX_BINARY_DIR "/qixer", "--keys"}, small);
        ASSERT_TRUE(t.wait_for("needs 80x25, now 70x20; Ctrl-C quits")) << t.screen_text();
        t.type("x\r"); // dropped
        for (std::string_view k : keys) t.keys({k});
        ASSERT_TRUE(t.wait_exit()) << t.screen_text();
        EXPECT_EQ(t.pane_state(MODES), "0 00");
        EXPECT_FALSE(t.shows("needs 80x25")) << t.screen_text();
    }
}

std::vector<std::string> key_tester() {
    return {QIX_BINARY_DIR "/qixer", "--keys"};
}

// Alt and a letter (Esc and the letter, as tmux sends it) is no key at all, never Esc; a pasted
// text is typed without its line breaks, each character shown as pasted; Delete and Insert come
// in keypad-transmit mode's forms.
TEST(TerminalE2E, AltIsNoEscPasteIsTextAndTheKeypadKeysArrive) {
    if (!TmuxScreen::available()) GTEST_SKIP() << "tmux is not installed";
    TmuxScreen t(key_tester());
    ASSERT_TRUE(t.wait_for("Esc twice ends")) << t.screen_text();
    t.keys({"M-c", "M-d", "DC", "IC", "C-End"});
    t.paste("ab\ncd\n");
    t.keys({"x"});
    ASSERT_TRUE(t.wait_for("120")) << t.screen_text();
    const char* rows[] = {"   Del                 272",
                          "   Ins                 271",
                          "   Ctrl-End            287",
                          "   a                   97      pasted",
                          "   b                   98      pasted",
                          "   c                   99      pasted",
                          "   d                   100     pasted",
                          "   x                   120"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(t.row_text(4 + i).substr(0, std::string(rows[i]).size()), rows[i])
            << t.screen_text();
    EXPECT_EQ(t.row_text(11).find("pasted"), std::string::npos) << t.screen_text();
    // nothing else: no Esc before the letters, no Enter after the pasted lines
    EXPECT_EQ(t.row_text(12).find_first_not_of(' '), std::string::npos) << t.screen_text();
}

// The keypad's digits and operators arrive as characters with keypad-transmit mode on.
TEST(TerminalE2E, KeypadCharactersInKeypadTransmitMode) {
    if (!TmuxScreen::available()) GTEST_SKIP() << "tmux is not installed";
    TmuxScreen t(key_tester());
    ASSERT_TRUE(t.wait_for("Esc twice ends")) << t.screen_text();
    t.keys({"KP+", "KP-", "KP*", "KP/", "KP0", "KP9", "KPEnter"});
    ASSERT_TRUE(t.wait_for("257")) << t.screen_text();
    const char* rows[] = {"   +                   43", "   -                   45",
                          "   *                   42", "   /                   47",
                          "   0                   48", "   9                   57",
                          "   Enter               257"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(t.row_text(4 + i).substr(0, std::string(rows[i]).size()), rows[i])
            << t.screen_text();
}

// NO_COLOR: not one cell in a colour.
TEST(TerminalE2E, NoColorSendsNoColours) {
    if (!TmuxScreen::available()) GTEST_SKIP() << "tmux is not installed";
    TmuxScreen::Options options;
    options.env["NO_COLOR"] = "1";
    TmuxScreen t(key_tester(), options);
    ASSERT_TRUE(t.wait_for("Esc twice ends")) << t.screen_text();
    for (const auto& row : t.cells())
        for (const auto& cell : row) {
            EXPECT_EQ(cell.fg, -1);
            EXPECT_EQ(cell.bg, -1);
        }
    EXPECT_EQ(t.pane_state("#{alternate_on}"), "1");
}

// A terminal the program cannot draw on is refused with one line and exit status 1, before it
// sends anything.
TEST(TerminalE2E, ATerminalThatCannotMoveTheCursorIsRefusedWithOneLine) {
    for (const char* term : {"dumb", "vt52", "no-such-terminal"}) {
        const testkit::ProgramRun r = testkit::run_program(
            {"sh", "-c", std::string("TERM=") + term + " '" QIX_BINARY_DIR "/qixer' 2>&1"});
        ASSERT_TRUE(WIFEXITED(r.status)) << term;
        EXPECT_EQ(WEXITSTATUS(r.status), 1) << term;
        EXPECT_TRUE(r.out.starts_with(std::string("qixer: ")) &&
                    r.out.find(term) != std::string::npos)
            << r.out;
        EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << r.out;
        EXPECT_EQ(r.out.find('\x1b'), std::string::npos) << r.out;
    }
}

// Alt-C on the main menu and Alt-D on the zip menu, as rxvt, VTE and st send them (Esc and the
// letter together), neither end the program nor back out of the menu.
TEST(TerminalE2E, AltLettersOnTheMenusAreNoEsc) {
    if (!TmuxScreen::available()) GTEST_SKIP() << "tmux is not installed";
    testkit::TempTree work;
    TmuxScreen::Options options;
    options.cwd = work.root();
    options.env = {{"QIX_DRIVES", "C=" + work.root()}};
    TmuxScreen t({QIX_BINARY_DIR "/qixer"}, options);
    ASSERT_TRUE(t.through_first_setup());
    t.keys({"M-c"});
    ASSERT_TRUE(t.wait_stable());
    EXPECT_TRUE(t.shows("C: Compress Files")) << t.screen_text();
    t.keys({"c", "Enter"});
    ASSERT_TRUE(t.wait_for("Zip Option Menu")) << t.screen_text();
    t.keys({"M-d"});
    ASSERT_TRUE(t.wait_stable());
    EXPECT_TRUE(t.shows("Zip Option Menu")) << t.screen_text();
    t.keys({"Escape"});
    ASSERT_TRUE(t.wait_stable());
    EXPECT_FALSE(t.shows("Zip Option Menu")) << t.screen_text();
    t.keys({"Escape"});
    EXPECT_EQ(t.wait_exit(), 0) << t.screen_text();
}

} // namespace
