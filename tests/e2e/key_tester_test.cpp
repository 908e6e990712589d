/*
 * Runs qixer --keys inside tmux and checks, from what the terminal shows, how keystrokes are
 * decoded, coloured and repainted. Every test starts a fresh program and waits for "Esc twice
 * ends" before it goes on, because the program draws and reads keys in its own time. What was
 * drawn is then read back as text or as cells with PC attributes.
 */
#include "tests/testkit/tmux_screen.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testkit::TmuxScreen;
using namespace std::chrono_literals;

std::vector<std::string> key_tester_command() {
    return {QIX_BINARY_DIR "/qixer", "--keys"};
}

class KeyTesterE2E : public testing::Test {
  protected:
    // A skip raised here also keeps the test body from running, so the tests need no tmux check of
    // their own.
    void SetUp() override {
        if (!TmuxScreen::available()) GTEST_SKIP() << "tmux is not installed";
    }
};

TEST_F(KeyTesterE2E, ShowsKeysAsDecodedInARealTerminal) {
    TmuxScreen t(key_tester_command());
    ASSERT_TRUE(t.wait_for("Esc twice ends")) << t.screen_text();
    t.keys({"F10", "C-Home", "S-F1", "BTab", "C-j", "C-Enter"});
    t.type("\xc3\xa9");
    // 130 is é in code page 437 and belongs to the last key sent, so once it shows, the earlier
    // keys have been listed too.
    ASSERT_TRUE(t.wait_for("130")) << t.screen_text();
    const struct {
        int row;
        const char* text;
    } rows[] = {{4, "   F10                 2058"},       {5, "   Ctrl-Home           283"},
                {6, "   Shift-F1            3585"},       {7, "   Shift-Tab           276"},
                {8, "   Ctrl-Enter          280"},        {9, "   Ctrl-Enter          280"},
                {10, "   \xc3\xa9                   130"}};
    for (const auto& r : rows)
        EXPECT_EQ(t.row_text(r.row).substr(0, std::string(r.text).size()), r.text);
    // colours come back as PC attributes: the title bar, the text, the newest key
    const auto cells = t.cells();
    EXPECT_EQ(cells[0][1].attr(), 0x1F);
    EXPECT_EQ(cells[1][1].attr(), 0x07);
    // cells() counts from 0 and row_text() from 1: cells[9] is row 10, the newest key, and
    // cells[8] is row 9, already dimmed.
    EXPECT_EQ(cells[9][3].attr(), 0x0F);
    EXPECT_EQ(cells[8][3].attr(), 0x07);
}

// Whatever the palette, the colours read back are the PC's.
TEST_F(KeyTesterE2E, EveryPaletteShowsThePcColours) {
    for (const char* palette : {"truecolor", "256", "16"}) {
        TmuxScreen::Options options;
        options.env["QIX_PALETTE"] = palette;
        TmuxScreen t(key_tester_command(), options);
        ASSERT_TRUE(t.wait_for("Esc twice ends")) << palette;
        const auto cells = t.cells();
        EXPECT_EQ(cells[0][1].attr(), 0x1F) << palette;
        EXPECT_EQ(cells[1][1].attr(), 0x07) << palette;
    }
}

TEST_F(KeyTesterE2E, LoneEscIsAKeyAndEscTwiceEnds) {
    TmuxScreen t(key_tester_command());
    ASSERT_TRUE(t.wait_for("Esc twice ends"));
    t.keys({"Escape"});
    // Esc has to be listed before the next key goes out, as ESC directly followed by a letter can
    // be read as Alt plus that letter.
    ASSERT_TRUE(t.wait_for("Esc                 256"));
    t.keys({"a"});
    ASSERT_TRUE(t.wait_for("97"));
    // An empty result means still running; even an exit with code 0 would fail this.
    EXPECT_FALSE(t.wait_exit(200ms));
    t.keys({"Escape", "Escape"});
    EXPECT_EQ(t.wait_exit(), 0);
    // the terminal is left as it was: the alternate screen is gone
    EXPECT_EQ(t.screen_text().find("Key tester"), std::string::npos) << t.screen_text();
}

TEST_F(KeyTesterE2E, ResizeBelow80x25ShowsTheNoticeAndRepaintsAfter) {
    TmuxScreen t(key_tester_command());
    ASSERT_TRUE(t.wait_for("Esc twice ends"));
    t.keys({"F5"});
    ASSERT_TRUE(t.wait_for("2053"));
    t.resize(60, 20);
    ASSERT_TRUE(t.wait_for("needs 80x25, now 60x20")) << t.screen_text();
    t.resize(80, 25);
    // The F5 code must come back after the notice, so the key list has to survive the resize.
    ASSERT_TRUE(t.wait_for("2053")) << t.screen_text();
    EXPECT_NE(t.screen_text().find("Esc twice ends"), std::string::npos);
}

} // namespace
