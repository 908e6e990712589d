#include "tests/testkit/tmux_screen.h"

#include <gtest/gtest.h>

namespace {

using testkit::TmuxScreen;

// A child process gets a plain terminal (it echoes what is typed) and its output stays
// visible under the prompt drawn after it; the next full screen replaces it. The child leaves
// the line-drawing character set chosen and modes set: the prompt is still plain text, and the
// modes are undone.
TEST(HandOverE2E, ChildOutputStaysUnderThePromptUntilTheScreenIsRestored) {
    if (!TmuxScreen::available()) GTEST_SKIP() << "tmux is not installed";
    TmuxScreen t({QIX_BINARY_DIR "/tests/fixtures/hand_over_demo"});
    ASSERT_TRUE(t.wait_for("type a line:")) << t.screen_text();
    t.type("hello");
    t.keys({"Enter"});
    ASSERT_TRUE(t.wait_for("Press any key to continue..")) << t.screen_text();
    EXPECT_EQ(t.row_text(1).substr(0, 10), "Working...");
    EXPECT_EQ(t.row_text(2).substr(0, 12), "CHILD OUTPUT");
    EXPECT_EQ(t.row_text(3).substr(0, 18), "type a line: hello");
    EXPECT_EQ(t.row_text(4).substr(0, 15), "child got hello");
    EXPECT_EQ(t.row_text(25).substr(0, 27), "Press any key to continue..");
    EXPECT_EQ(t.pane_state("#{mouse_any_flag}#{mouse_sgr_flag}#{keypad_flag}#{keypad_cursor_flag}"
                           "#{insert_flag}#{origin_flag} #{scroll_region_upper}-"
                           "#{scroll_region_lower} #{alternate_on}"),
              "001100 0-24 1"); // the keypad in the program's own transmit mode
    t.keys({"x"});
    ASSERT_TRUE(t.wait_for("MENU SCREEN")) << t.screen_text();
    EXPECT_EQ(t.screen_text().find("CHILD OUTPUT"), std::string::npos) << t.screen_text();
    EXPECT_EQ(t.cells()[3][0].attr(), 0x17);
    t.keys({"x"});
    EXPECT_EQ(t.wait_exit(), 0);
}

// On a terminal taller than the screen the output of a long run goes on below row 25: it is
// scrolled up so that the prompt stands under its last line, not over the middle of it.
TEST(HandOverE2E, OnATallTerminalThePromptFollowsTheOutput) {
    if (!TmuxScreen::available()) GTEST_SKIP() << "tmux is not installed";
    TmuxScreen::Options tall;
    tall.rows = 40;
    TmuxScreen t({QIX_BINARY_DIR "/tests/fixtures/hand_over_demo", "30"}, tall);
    ASSERT_TRUE(t.wait_for("type a line:")) << t.screen_text();
    t.type("hi");
    t.keys({"Enter"});
    ASSERT_TRUE(t.wait_for("Press any key to continue..")) << t.screen_text();
    // 33 lines from row 2 end on row 34; scrolled up by 10, the last is on row 24.
    EXPECT_EQ(t.row_text(24).substr(0, 7), "line 30") << t.screen_text();
    EXPECT_EQ(t.row_text(25).substr(0, 27), "Press any key to continue..") << t.screen_text();
    t.keys({"x"});
    ASSERT_TRUE(t.wait_for("MENU SCREEN")) << t.screen_text();
    t.keys({"x"});
    EXPECT_EQ(t.wait_exit(), 0);
}

} // namespace
