// The unzip menu in a real terminal: D on the main menu, an archive name, a destination and a
// plain switch, F10 with a fixture program standing in for PKUNZIP, the prompt over its
// output, a key, the menu with its marks, and Esc back to the main menu.
#include "tests/testkit/temp_tree.h"
#include "tests/testkit/tmux_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using testkit::TmuxScreen;

TEST(UnzipMenuEndToEnd, ArchiveDestinationRunAndBack) {
    if (!TmuxScreen::available()) GTEST_SKIP() << "tmux cannot run here";
    const std::string qixer = std::string(QIX_BINARY_DIR) + "/qixer";
    if (!std::filesystem::exists(qixer)) GTEST_SKIP() << "qixer is not built";

    testkit::TempTree work;
    std::filesystem::copy_file(std::string(QIX_BINARY_DIR) + "/tests/fixtures/dos/PKUNZIP.EXE",
                               work.path("PKUNZIP.EXE"));
    std::filesystem::permissions(work.path("PKUNZIP.EXE"), std::filesystem::perms::owner_all);
    TmuxScreen::Options options;
    options.cwd = work.root();
    options.env = {{"QIX_DRIVES", "C=" + work.root()},
                   {"QIX_FIXTURE_LOG", work.path("pkunzip.log")}};
    TmuxScreen t({qixer}, options);

    // The first run asks for the settings; the defaults put PKUNZIP in C:\.
    ASSERT_TRUE(t.through_first_setup());

    t.keys({"d", "Enter"});
    ASSERT_TRUE(t.wait_for("Unzip Option Menu"));
    EXPECT_TRUE(t.shows(" Unzip Command Line "));
    EXPECT_TRUE(t.shows("\xE2\x94\x82 C:\\PKUNZIP -^        ")) << t.row_text(3);
    EXPECT_EQ(t.text(25, 58, 8), "Director");
    EXPECT_EQ(t.cells()[24][57].attr(), std::optional<std::uint8_t>(0x0C));

    t.keys({"1", "Enter"});
    ASSERT_TRUE(t.wait_for(" Zip File Name "));
    t.type("A.ZIP");
    t.keys({"Enter"});
    ASSERT_TRUE(t.wait_for("C:\\PKUNZIP -^ A.ZIP "));

    t.keys({"2", "Enter"});
    ASSERT_TRUE(t.wait_for("Destination Path"));
    t.type("OUT\\");
    t.keys({"Enter", "Enter"});
    ASSERT_TRUE(t.wait_for("C:\\PKUNZIP -^ A.ZIP OUT\\"));

    t.keys({"d", "Enter"});
    ASSERT_TRUE(t.wait_for("C:\\PKUNZIP -^ -d A.ZIP OUT\\"));

    t.keys({"F10"});
    // The last dot blinks, so the screen never settles: wait for the text alone.
    ASSERT_TRUE(t.wait_for("Press any key to continue.."));
    EXPECT_EQ(t.row_text(25).substr(52, 27), "Press any key to continue..");
    EXPECT_TRUE(t.shows("TAIL=[ -^ -d A.ZIP OUT\\]")) << t.screen_text();
    EXPECT_EQ(work.read("pkunzip.log").substr(0, 25), "TAIL=[ -^ -d A.ZIP OUT\\]\n");

    t.keys({"k"});
    ASSERT_TRUE(t.wait_for("Unzip Option Menu"));
    ASSERT_TRUE(t.wait_stable());
    EXPECT_FALSE(t.shows("TAIL=")) << "the screen is the menu's again";
    EXPECT_TRUE(t.shows("C:\\PKUNZIP -^ -d A.ZIP OUT\\"));
    // The marks: lines 1, 2 and D checked, C not.
    const std::string side = "\xE2\x94\x82 ", check = "\xE2\x88\x9A ";
    EXPECT_TRUE(t.shows(side + check + "1: Enter Zip File Name")) << t.row_text(10);
    EXPECT_TRUE(t.shows(side + check + "2: Enter Destination Path")) << t.row_text(11);
    EXPECT_TRUE(t.shows(side + "  C: Extract Files to Console")) << t.row_text(12);
    EXPECT_TRUE(t.shows(side + check + "D: Extract Files with Paths")) << t.row_text(13);

    t.keys({"Escape"});
    ASSERT_TRUE(t.wait_for("C: Compress Files"));
    ASSERT_TRUE(t.wait_stable());
    EXPECT_FALSE(t.shows("Unzip Option Menu"));
    t.keys({"Escape"});
    EXPECT_EQ(t.wait_exit(), std::optional<int>(0));
}

} // namespace
