// The browser's file commands in a real terminal, as a user starts the installed program: two
// tagged files moved to another drive, and V showing a file with the user's pager while the
// browser waits behind it.
#include "tests/e2e/installed_program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using testkit::TmuxScreen;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

TEST(FileCommands, MoveTaggedFilesToAnotherDriveAndViewOneWithThePager) {
    if (!TmuxScreen::available()) GTEST_SKIP() << "tmux is not installed";
    e2e::InstalledProgram installed;
    ASSERT_TRUE(installed.ok);
    testkit::TempTree& prefix = installed.prefix;
    const std::string& work = installed.work;
    const std::string usb = prefix.dir("usb");
    prefix.file("home/WORK/A.TXT", "first\n");
    prefix.file("home/WORK/B.TXT", "second\n");
    prefix.file("home/WORK/C.TXT", "third\n");
    const std::string pager =
        prefix.file("bin/pager", "#!/bin/sh\nprintf '%s\\n' \"$@\" > " + prefix.path("paged") +
                                     "\necho PAGER SHOWING; sleep 1\n");
    fs::permissions(pager, fs::perms::owner_all);

    TmuxScreen t({prefix.path("bin/qixer")},
                 installed.options("D=" + usb + ";", {{"PAGER", pager}}));
    ASSERT_TRUE(e2e::to_browser(t, "c", "Zip Option Menu", "C:\\WORK"));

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
