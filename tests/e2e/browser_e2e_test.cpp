// The browser in a real terminal, as the typical request uses it: F3 in the file names
// dialog, the order chosen at the first reading, two files tagged with Space, and Enter puts
// their full names on the dialog's first line.
#include "tests/testkit/temp_tree.h"
#include "tests/testkit/tmux_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using testkit::TmuxScreen;

TEST(BrowserEndToEnd, TwoTaggedFilesFillTheFileNamesDialog) {
    if (!TmuxScreen::available()) GTEST_SKIP() << "tmux cannot run here";
    const std::string qixer = std::string(QIX_BINARY_DIR) + "/qixer";
    if (!std::filesystem::exists(qixer)) GTEST_SKIP() << "qixer is not built";

    testkit::TempTree work;
    work.file("X.TXT", "x");
    work.file("Y.TXT", "yy");
    TmuxScreen::Options options;
    options.cwd = work.root();
    options.env = {{"QIX_DRIVES", "C=" + work.root()}};
    TmuxScreen t({qixer}, options);

    ASSERT_TRUE(t.through_first_setup());
    t.keys({"c", "Enter"});
    ASSERT_TRUE(t.wait_for("Zip Option Menu"));
    t.keys({"2", "Enter"});
    ASSERT_TRUE(t.wait_for("Files to be Zipped"));

    t.keys({"F3"});
    // No order is set after the first setup: the first reading asks for one.
    ASSERT_TRUE(t.wait_for(" Directory Arrangement "));
    t.keys({"n"});
    ASSERT_TRUE(t.wait_for("Current Directory"));
    ASSERT_TRUE(t.wait_for("X         TXT          1")) << t.screen_text();
    t.keys({"j"});
    ASSERT_TRUE(t.wait_for("Jump to..."));
    t.type("x");
    t.keys({"Enter"});
    ASSERT_TRUE(t.wait_stable());
    t.keys({"Space", "Space"});
    ASSERT_TRUE(t.wait_for("Files Tagged:            2")) << t.screen_text();
    t.keys({"Enter"});
    ASSERT_TRUE(t.wait_for("C:\\X.TXT C:\\Y.TXT")) << t.screen_text();
    EXPECT_TRUE(t.shows("Files to be Zipped"));
    EXPECT_FALSE(t.shows("Current Directory")) << "the browser is closed";

    t.keys({"Enter", "Enter"});
    ASSERT_TRUE(t.wait_for("PKZIP -^  C:\\X.TXT C:\\Y.TXT")) << t.screen_text();
    t.keys({"Escape"});
    ASSERT_TRUE(t.wait_for("C: Compress Files"));
    t.keys({"Escape"});
    EXPECT_EQ(t.wait_exit(), std::optional<int>(0));
}

} // namespace
