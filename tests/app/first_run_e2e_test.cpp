// The program in a real terminal: a first run from an empty program directory through both
// setup windows to the main menu, setup again from the menu, and the end of the run.
#include "settings/record/config_layout.h"
#include "settings/record/settings_file.h"
#include "tests/settings/program_fixture.h"
#include "tests/testkit/temp_tree.h"
#include "tests/testkit/tmux_screen.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

using testkit::TmuxScreen;
using namespace std::chrono_literals;

const std::string QIXER = QIX_BINARY_DIR "/qixer";

class FirstRunE2E : public testing::Test {
  protected:
    void SetUp() override {
        if (!TmuxScreen::available()) GTEST_SKIP() << "tmux is not installed";
        if (!std::filesystem::exists(QIXER)) GTEST_SKIP() << "qixer is not built";
    }
    testkit::TempTree tree;
    std::string program_dir = tree.dir("c/QIX");
    std::string start_dir = tree.dir("c/WORK");
};

TEST_F(FirstRunE2E, SetupThenTheMainMenuThenTheEnd) {
    TmuxScreen::Options options;
    options.env["QIX_DRIVES"] = "C=" + tree.path("c") + ";Z=/";
    options.cwd = start_dir;
    TmuxScreen t({QIXER, "C:\\QIX\\"}, options);

    ASSERT_TRUE(t.wait_for("Program Setup")) << t.screen_text();
    ASSERT_TRUE(t.wait_stable());
    {
        const auto cells = t.cells();
        EXPECT_EQ(cells[1][8].ch, U'\u2552');
        EXPECT_EQ(cells[1][8].attr(), 0x1F);
        EXPECT_EQ(cells[4][26].ch, U'C'); // the program directory, being edited
        EXPECT_EQ(cells[4][26].attr(), 0x30);
        EXPECT_EQ(cells[8][25].ch, U'C'); // the zip directory, in the window's colour
        EXPECT_EQ(cells[8][25].attr(), 0x1F);
        EXPECT_EQ(cells[3][72].ch, U'\u2588'); // the shadow
        EXPECT_EQ(cells[3][72].attr(), 0x00);
    }
    for (int i = 0; i < 5; ++i) t.keys({"Enter"});
    ASSERT_TRUE(t.wait_for("Conversion Setup")) << t.screen_text();
    ASSERT_TRUE(t.wait_for("PKUNPAK -e")) << t.screen_text();
    for (int i = 0; i < 16; ++i) t.keys({"Enter"});
    ASSERT_TRUE(t.wait_for("K O R V E L   Z I P   A S S I S T A N T")) << t.screen_text();
    ASSERT_TRUE(t.wait_stable());

    // The main menu's cells and colours (screen positions, 1-based).
    const auto cells = t.cells();
    auto at = [&](int row, int col) { return cells[row - 1][col - 1]; };
    struct Expect {
        int row, col;
        char32_t ch;
        std::uint8_t attr;
    };
    for (const Expect& e : {
             Expect{1, 1, U'\u2591', 0x01},  // shade
             Expect{2, 19, U'\u2552', 0x1F}, // title box
             Expect{3, 21, U'K', 0x1F},
             Expect{3, 62, U'\u2593', 0x00}, // its shadow
             Expect{11, 30, U'C', 0x30},     // the bar on the first item
             Expect{13, 30, U'D', 0x1F},
             Expect{15, 30, U'S', 0x1F},
             Expect{17, 51, U'\u2593', 0x00},
             Expect{20, 36, U'V', 0x07}, // the version panel shows through
             Expect{25, 9, U'\u2193', 0x0D},
             Expect{25, 11, U'\u2191', 0x0D},
             Expect{25, 14, U'M', 0x0F},
             Expect{25, 48, U'E', 0x0D},
             Expect{25, 69, U'H', 0x0F},
             Expect{25, 1, U' ', 0x07},
         }) {
        EXPECT_EQ(at(e.row, e.col).ch, e.ch) << e.row << "," << e.col;
        EXPECT_EQ(at(e.row, e.col).attr(), e.attr) << e.row << "," << e.col;
    }

    // S: Setup and back out of it.
    t.type("s");
    t.keys({"Enter"});
    ASSERT_TRUE(t.wait_for("Program Setup")) << t.screen_text();
    t.keys({"Escape"});
    ASSERT_TRUE(t.wait_for("C: Compress Files")) << t.screen_text();
    ASSERT_TRUE(t.wait_stable());
    EXPECT_EQ(t.screen_text().find("Program Setup"), std::string::npos);

    t.keys({"Escape"});
    EXPECT_EQ(t.wait_exit(), 0);
    EXPECT_EQ(t.screen_text().find("K O R V E L"), std::string::npos) << t.screen_text();

    EXPECT_EQ(tree.read("c/QIX/QIXCFG.DAT"),
              settings::file_prologue() + settings::encode(testkit::first_run_record("C:\\QIX\\")));
    EXPECT_EQ(tree.read("c/QIX.BAT"), testkit::launcher("C:\\QIX\\", "C:\\QIX\\"));
}

} // namespace
