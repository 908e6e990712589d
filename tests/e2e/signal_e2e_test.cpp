// A signal that ends qixer while PKZIP runs: PKZIP and zip get it too and the run is abandoned
// (no archive is made, no work file left), so nothing is left waiting on the terminal to eat
// the shell's next line and commit the archive after all.
#include "tests/testkit/temp_tree.h"
#include "tests/testkit/tmux_screen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

using testkit::TmuxScreen;

// The names in the directory, hidden ones too.
std::string listing(const std::string& dir) {
    std::string names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names += e.path().filename().string() + " ";
    return names;
}

TEST(SignalEndToEnd, TermWhilePkzipAsksForAPasswordAbandonsTheRun) {
    if (!TmuxScreen::available()) GTEST_SKIP() << "tmux cannot run here";
    const std::string qixer = std::string(QIX_BINARY_DIR) + "/qixer";
    const std::string pkzip = std::string(QIX_BINARY_DIR) + "/archivers/PKZIP.EXE";
    if (!std::filesystem::exists(qixer) || !std::filesystem::exists(pkzip))
        GTEST_SKIP() << "qixer or PKZIP is not built";

    testkit::TempTree work;
    std::filesystem::copy_file(pkzip, work.path("PKZIP.EXE"));
    std::filesystem::permissions(work.path("PKZIP.EXE"), std::filesystem::perms::owner_all);
    work.file("X.TXT", "x");
    TmuxScreen::Options options;
    options.cwd = work.root();
    options.env = {{"QIX_DRIVES", "C=" + work.root()}};
    // Started from a shell that goes on after it, as from a user's shell: nothing but qixer
    // itself tells the program running that the run is over.
    TmuxScreen t({"sh", "-c", qixer + "; echo qixer ended; sleep 60"}, options);

    ASSERT_TRUE(t.through_first_setup());
    t.keys({"c", "Enter"});
    ASSERT_TRUE(t.wait_for("Zip Option Menu"));
    t.keys({"1", "Enter"});
    ASSERT_TRUE(t.wait_for(" Zip File Name "));
    t.type("A");
    t.keys({"Enter"});
    t.keys({"2", "Enter"});
    ASSERT_TRUE(t.wait_for("Files to be Zipped"));
    t.type("X.TXT");
    t.keys({"Enter", "Enter"});
    t.keys({"s", "Enter"});
    ASSERT_TRUE(t.wait_for(" Password "));
    t.keys({"Enter"}); // no password: zip asks for it at the terminal
    ASSERT_TRUE(t.wait_for("C:\\PKZIP -^ -s A X.TXT")) << t.screen_text();
    t.keys({"F10"});
    ASSERT_TRUE(t.wait_for("password")) << t.screen_text();

    const std::string shell = t.pane_state("#{pane_pid}");
    std::ifstream children("/proc/" + shell + "/task/" + shell + "/children");
    int pid = 0;
    ASSERT_TRUE(children >> pid);
    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    ASSERT_TRUE(t.wait_for("qixer ended")) << t.screen_text();
    std::string left;
    for (int i = 0; i < 50; ++i) { // PKZIP's work directory goes when it has ended
        left = listing(work.root());
        if (left.find(".qixwork") == std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(left.find(".qixwork"), std::string::npos) << left;
    EXPECT_FALSE(work.exists("A.ZIP"));
    EXPECT_TRUE(work.exists("X.TXT"));
}

} // namespace
