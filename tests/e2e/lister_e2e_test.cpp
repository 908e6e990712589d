// The lister in a real terminal, as a user meets it: from the unzip menu F3 opens the file
// browser, L lists an archive made by PKZIP, two members tagged and Enter hand them back, and
// the file names dialog offers them as the files to be extracted.
#include "tests/testkit/temp_tree.h"
#include "tests/testkit/tmux_screen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using testkit::TmuxScreen;
using namespace std::chrono_literals;

int run(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str());
}

// The installed program in home/WORK of the prefix, its drives on home.
TmuxScreen::Options in_work(const testkit::TempTree& prefix) {
    const std::string home = prefix.path("home");
    TmuxScreen::Options options;
    options.cwd = home + "/WORK";
    options.env = {{"HOME", home},
                   {"XDG_DATA_HOME", home + "/.local/share"},
                   {"QIX_DRIVES", "C=" + home + ";Z=/"}};
    return options;
}

// From the first run's setup through the unzip menu's F3 to the browser's L on ARC.ZIP, the
// first file below "\..": the lister open on it.
testing::AssertionResult into_the_lister(TmuxScreen& t) {
    if (!t.through_first_setup()) return testing::AssertionFailure() << "setup";
    const auto wait = [&t](const char* text) {
        return t.wait_for(text) ? testing::AssertionSuccess()
                                : testing::AssertionFailure() << text << "\n"
                                                              << t.screen_text();
    };
    t.keys({"d", "Enter"});
    if (auto r = wait("Unzip Option Menu"); !r) return r;
    t.keys({"F3"});
    if (auto r = wait("Listing Sort Order"); !r) return r;
    t.keys({"Enter"});
    if (auto r = wait("ARC"); !r) return r;
    t.wait_stable();
    t.keys({"Down", "l"});
    if (auto r = wait("is a ZIP File"); !r) return r;
    t.wait_stable();
    return testing::AssertionSuccess();
}

TEST(Lister, TwoMembersPickedReachTheUnzipMenusFileNamesDialog) {
    if (!TmuxScreen::available()) GTEST_SKIP() << "tmux is not installed";
    testkit::TempTree prefix;
    ASSERT_EQ(run("cmake --install '" QIX_BINARY_DIR "' --prefix '" + prefix.root() + "'"), 0);
    const std::string home = prefix.dir("home");
    prefix.dir("home/WORK");
    prefix.file("home/SRC/one.txt", "first\n");
    prefix.file("home/SRC/two.txt", "second\n");
    prefix.file("home/SRC/three.txt", "third\n");
    ASSERT_EQ(run("cd '" + home + "/SRC' && QIX_DRIVES='C=" + home +
                  "' '" QIX_BINARY_DIR
                  "/archivers/PKZIP.EXE' -a ../WORK/ARC.ZIP one.txt two.txt three.txt"),
              0);

    TmuxScreen t({prefix.path("bin/qixer")}, in_work(prefix));
    ASSERT_TRUE(into_the_lister(t));
    EXPECT_TRUE(t.shows("Zip Listing")) << t.screen_text();
    t.keys({"Space", "Space"});
    ASSERT_TRUE(t.wait_for("Files Tagged   2")) << t.screen_text();
    t.keys({"Enter"});
    ASSERT_TRUE(t.wait_for("Files to be Extracted")) << t.screen_text();
    EXPECT_NE(t.screen_text().find(" one.txt two.txt"), std::string::npos) << t.screen_text();
}

// zip stores the host's UTF-8 names without saying so. Picked in the lister, one whose every
// character code page 437 has and one it cannot write are extracted by F10, and only they.
TEST(Lister, MembersNamedBeyondAsciiPickedAreExtractedByF10) {
    if (!TmuxScreen::available()) GTEST_SKIP() << "tmux is not installed";
    testkit::TempTree prefix;
    ASSERT_EQ(run("cmake --install '" QIX_BINARY_DIR "' --prefix '" + prefix.root() + "'"), 0);
    const std::string home = prefix.dir("home");
    prefix.dir("home/WORK");
    prefix.file("home/SRC/café.txt", "coffee\n");
    prefix.file("home/SRC/naïve/файл.txt", "file\n");
    prefix.file("home/SRC/other.txt", "other\n");
    ASSERT_EQ(
        run("cd '" + home + "/SRC' && zip -q -D ../WORK/ARC.ZIP café.txt naïve/файл.txt other.txt"),
        0);

    TmuxScreen t({prefix.path("bin/qixer")}, in_work(prefix));
    ASSERT_TRUE(into_the_lister(t));
    // The names as the screen draws them: é is in the code page, the Cyrillic is not.
    EXPECT_TRUE(t.shows("café")) << t.screen_text();
    EXPECT_TRUE(t.shows("????")) << t.screen_text();
    t.keys({"Space", "Space"});
    ASSERT_TRUE(t.wait_for("Files Tagged   2")) << t.screen_text();
    t.keys({"Enter"});
    ASSERT_TRUE(t.wait_for("Files to be Extracted")) << t.screen_text();
    EXPECT_FALSE(t.shows("├")) << "no UTF-8 read as code page 437\n" << t.screen_text();
    ASSERT_TRUE(t.wait_stable());
    t.keys({"Enter", "Enter"});
    ASSERT_TRUE(t.wait_for("QIXTMP1.BAT    ")) << t.screen_text();
    ASSERT_TRUE(t.wait_stable());
    t.keys({"1", "Enter"});
    ASSERT_TRUE(t.wait_for(" Zip File Name ")) << t.screen_text();
    t.type("ARC.ZIP");
    t.keys({"Enter"});
    ASSERT_TRUE(t.wait_for("PKUNZIP -^ ARC.ZIP ")) << t.screen_text();
    t.keys({"F10"});
    ASSERT_TRUE(t.wait_for("Press any key to continue..", 10s)) << t.screen_text();
    EXPECT_EQ(prefix.read("home/WORK/café.txt"), "coffee\n") << t.screen_text();
    EXPECT_EQ(prefix.read("home/WORK/файл.txt"), "file\n") << t.screen_text();
    EXPECT_FALSE(prefix.exists("home/WORK/other.txt")) << t.screen_text();
}

} // namespace
