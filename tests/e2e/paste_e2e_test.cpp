// Text pasted in a real terminal, as tmux pastes it (in the bracketed-paste markers, line
// breaks as CR): typed into the file names dialog's line, and no key at the main menu or over
// the file browser's list, where its letters are commands.
#include "tests/testkit/temp_tree.h"
#include "tests/testkit/tmux_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using testkit::TmuxScreen;

TEST(PasteE2E, APasteIsTypedIntoAFieldAndIsNoKeyAnywhereElse) {
    if (!TmuxScreen::available()) GTEST_SKIP() << "tmux is not installed";
    testkit::TempTree work;
    work.file("X.TXT", "x");
    work.file("Y.TXT", "yy");
    TmuxScreen::Options options;
    options.cwd = work.root();
    options.env = {{"QIX_DRIVES", "C=" + work.root()}};
    TmuxScreen t({QIX_BINARY_DIR "/qixer"}, options);
    ASSERT_TRUE(t.through_first_setup());

    // D would move the bar to "D: Decompress Files"
    t.paste("d\n");
    ASSERT_TRUE(t.wait_stable());
    EXPECT_EQ(t.cells()[10][29].attr(), 0x30) << "the bar left C:\n" << t.screen_text();
    EXPECT_EQ(t.cells()[12][29].attr(), 0x1F) << t.screen_text();

    t.keys({"c", "Enter"});
    ASSERT_TRUE(t.wait_for("Zip Option Menu"));
    t.keys({"2", "Enter"});
    ASSERT_TRUE(t.wait_for("Files to be Zipped"));
    t.paste("C:\\X.TXT\n");
    ASSERT_TRUE(t.wait_for("C:\\X.TXT")) << t.screen_text();
    ASSERT_TRUE(t.wait_stable());
    EXPECT_TRUE(t.shows("Files to be Zipped")) << "the line break pressed Enter";

    t.keys({"F3"});
    ASSERT_TRUE(t.wait_for(" Directory Arrangement "));
    t.keys({"n"});
    ASSERT_TRUE(t.wait_for("X         TXT          1")) << t.screen_text();
    t.keys({"j"});
    ASSERT_TRUE(t.wait_for("Jump to..."));
    t.type("x");
    t.keys({"Enter"});
    ASSERT_TRUE(t.wait_stable());
    t.keys({"Space", "Space"});
    ASSERT_TRUE(t.wait_for("Files Tagged:            2")) << t.screen_text();
    // E would offer to erase the tagged files, Y would answer it
    t.paste("ey");
    ASSERT_TRUE(t.wait_stable());
    EXPECT_FALSE(t.shows("Verification")) << t.screen_text();
    EXPECT_TRUE(t.shows("Files Tagged:            2")) << t.screen_text();
    EXPECT_TRUE(std::filesystem::exists(work.path("X.TXT")));
    EXPECT_TRUE(std::filesystem::exists(work.path("Y.TXT")));
}

} // namespace
