// The zip menu in a real terminal: first-run setup, C on the main menu, an archive name and
// two file names, F10 with the stand-in PKZIP, the prompt over its output, a key, the menu
// with its marks, and Esc back to the main menu.
#include "tests/testkit/temp_tree.h"
#include "tests/testkit/tmux_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using testkit::TmuxScreen;

TEST(ZipMenuEndToEnd, NameFilesRunAndBack) {
    if (!TmuxScreen::available()) GTEST_SKIP() << "tmux cannot run here";
    const std::string qixer = std::string(QIX_BINARY_DIR) + "/qixer";
    if (!std::filesystem::exists(qixer)) GTEST_SKIP() << "qixer is not built";

    testkit::TempTree work;
    std::filesystem::copy_file(std::string(QIX_BINARY_DIR) + "/tests/fixtures/dos/PKZIP.EXE",
                               work.path("PKZIP.EXE"));
    std::filesystem::permissions(work.path("PKZIP.EXE"), std::filesystem::perms::owner_all);
    work.file("X.TXT", "x");
    work.file("Y.TXT", "y");
    TmuxScreen::Options options;
    options.cwd = work.root();
    options.env = {{"QIX_DRIVES", "C=" + work.root()}, {"QIX_FIXTURE_LOG", work.path("pkzip.log")}};
    TmuxScreen t({qixer}, options);

    // The first run asks for the settings; the defaults put PKZIP in C:\.
    ASSERT_TRUE(t.through_first_setup());

    t.keys({"c", "Enter"});
    ASSERT_TRUE(t.wait_for("Zip Option Menu"));
    EXPECT_TRUE(t.shows("\xE2\x94\x82 C:\\PKZIP -^        ")) << t.row_text(3);

    t.keys({"1", "Enter"});
    ASSERT_TRUE(t.wait_for(" Zip File Name "));
    t.type("A");
    t.keys({"Enter"});
    ASSERT_TRUE(t.wait_for("C:\\PKZIP -^ A "));

    t.keys({"2", "Enter"});
    ASSERT_TRUE(t.wait_for("Files to be Zipped"));
    t.type("X.TXT Y.TXT");
    t.keys({"Enter", "Enter"});
    ASSERT_TRUE(t.wait_for("C:\\PKZIP -^ A X.TXT Y.TXT"));

    t.keys({"F10"});
    // The last dot blinks, so the screen never settles: wait for the text alone.
    ASSERT_TRUE(t.wait_for("Press any key to continue.."));
    // The prompt at row 25, column 53, magenta on black, over the program's output.
    const auto cells = t.cells();
    EXPECT_EQ(t.row_text(25).substr(52, 27), "Press any key to continue..");
    EXPECT_EQ(cells[24][52].attr(), std::optional<std::uint8_t>(0x05));
    EXPECT_EQ(t.row_text(1).substr(35, 9), "Working..");
    EXPECT_TRUE(t.shows("TAIL=[ -^ A X.TXT Y.TXT]")) << t.screen_text();
    EXPECT_EQ(work.read("pkzip.log").substr(0, 25), "TAIL=[ -^ A X.TXT Y.TXT]\n");

    t.keys({"k"});
    ASSERT_TRUE(t.wait_for("Zip Option Menu"));
    ASSERT_TRUE(t.wait_stable());
    EXPECT_FALSE(t.shows("TAIL=")) << "the screen is the menu's again";
    EXPECT_TRUE(t.shows("C:\\PKZIP -^ A X.TXT Y.TXT"));
    // The marks: a check mark before lines 1 and 2, none before A.
    const std::string side = "\xE2\x94\x82 ", check = "\xE2\x88\x9A ";
    EXPECT_TRUE(t.shows(side + check + "1: Enter Zip File Name")) << t.row_text(9);
    EXPECT_TRUE(t.shows(side + check + "2: Enter File Names")) << t.row_text(10);
    EXPECT_TRUE(t.shows(side + "  A: Add Files")) << t.row_text(11);

    t.keys({"Escape"});
    ASSERT_TRUE(t.wait_for("C: Compress Files"));
    ASSERT_TRUE(t.wait_stable());
    EXPECT_FALSE(t.shows("Zip Option Menu"));
    t.keys({"Escape"});
    EXPECT_EQ(t.wait_exit(), std::optional<int>(0));
}

} // namespace
