// The browser's file commands in a real terminal, as a user starts the installed program: two
// tagged files moved to another drive, and V showing a file with the user's pager while the
// browser waits behind it.
#include "tests/testkit/temp_tree.h"
#include "tests/testkit/tmux_screen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using testkit::TmuxScreen;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

int run(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str());
}

TEST(FileCommands, MoveTaggedFilesToAnotherDriveAndViewOneWithThePager) {
    if (!TmuxScreen::available()) GTEST_SKIP() << "tmux is not installed";
    testkit::TempTree prefix;
    ASSERT_EQ(run("cmake --install '" QIX_BINARY_DIR "' --prefix '" + prefix.root() + "'"), 0);
    const std::string home = prefix.dir("home");
    const std::string work = prefix.dir("home/WORK");
    const std::string usb = prefix.dir("usb");
    prefix.file("home/WORK/A.TXT", "first\n");
    prefix.file("home/WORK/B.TXT", "second\n");
    prefix.file("home/WORK/C.TXT", "third\n");
    const std::string pager =
        prefix.file("bin/pager", "#!/bin/sh\nprintf '%s\\n' \"$@\" > " + prefix.path("paged") +
                                     "\necho PAGER SHOWING; sleep 1\n");
    fs::permissions(pager, fs::perms::owner_all);

    TmuxScreen::Options options;
    options.cwd = work;
    options.env = {{"HOME", home},
                   {"XDG_DATA_HOME", home + "/.local/share"},
                   {"QIX_DRIVES", "C=" + home + ";D=" + usb + ";Z=/"},
                   {"PAGER", pager}};
    TmuxScreen t({prefix.path("bin/qixer")}, options);
    ASSERT_TRUE(t.wait_for("Program Setup")) << t.screen_text();
    t.keys({"C-j"});
    ASSERT_TRUE(t.wait_for("Conversion Setup")) << t.screen_text();
    t.keys({"C-j"});
    ASSERT_TRUE(t.wait_for("C: Compress Files")) << t.screen_text();
    t.keys({"c", "Enter"});
    ASSERT_TRUE(t.wait_for("Zip Option Menu")) << t.screen_text();
    t.keys({"F3"});
    ASSERT_TRUE(t.wait_for("Listing Sort Order")) << t.screen_text();
    t.keys({"Enter"});
    ASSERT_TRUE(t.wait_for("C:\\WORK")) << t.screen_text();
    ASSERT_TRUE(t.wait_stable());

    // \.., A.TXT, B.TXT, C.TXT: tag A and B, move them to D:.
    t.keys({"Down", "Space", "Space", "m"});
    ASSERT_TRUE(t.wait_for("Enter Destination:")) << t.screen_text();
    t.type("D:\\");
    t.keys({"Enter", "Enter"});
    ASSERT_TRUE(t.wait_for("Files Tagged:            0")) << t.screen_text();
    ASSERT_TRUE(t.wait_stable());
    EXPECT_EQ(prefix.read("usb/A.TXT"), "first\n");
    EXPECT_EQ(prefix.read("usb/B.TXT"), "second\n");
    EXPECT_FALSE(fs::exists(work + "/A.TXT"));
    EXPECT_FALSE(fs::exists(work + "/B.TXT"));

    // No viewer is set up: V hands the terminal to the pager with the file.
    t.keys({"Down", "v"});
    ASSERT_TRUE(t.wait_for("PAGER SHOWING")) << t.screen_text();
    ASSERT_TRUE(t.wait_for("C:\\WORK", 10s)) << t.screen_text();
    EXPECT_EQ(prefix.read("paged"), work + "/C.TXT\n");
    t.keys({"Escape"});
    ASSERT_TRUE(t.wait_for("Zip Option Menu")) << t.screen_text();
}

} // namespace
