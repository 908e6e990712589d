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

TEST(Lister, TwoMembersPickedReachTheUnzipMenusFileNamesDialog) {
    if (!TmuxScreen::available()) GTEST_SKIP() << "tmux is not installed";
    testkit::TempTree prefix;
    ASSERT_EQ(run("cmake --install '" QIX_BINARY_DIR "' --prefix '" + prefix.root() + "'"), 0);
    const std::string home = prefix.dir("home");
    const std::string work = prefix.dir("home/WORK");
    prefix.file("home/SRC/one.txt", "first\n");
    prefix.file("home/SRC/two.txt", "second\n");
    prefix.file("home/SRC/three.txt", "third\n");
    ASSERT_EQ(run("cd '" + home + "/SRC' && QIX_DRIVES='C=" + home +
                  "' '" QIX_BINARY_DIR
                  "/archivers/PKZIP.EXE' -a ../WORK/ARC.ZIP one.txt two.txt three.txt"),
              0);

    TmuxScreen::Options options;
    options.cwd = work;
    options.env = {{"HOME", home},
                   {"XDG_DATA_HOME", home + "/.local/share"},
                   {"QIX_DRIVES", "C=" + home + ";Z=/"}};
    TmuxScreen t({prefix.path("bin/qixer")}, options);
    ASSERT_TRUE(t.through_first_setup());
    t.keys({"d", "Enter"});
    ASSERT_TRUE(t.wait_for("Unzip Option Menu")) << t.screen_text();
    t.keys({"F3"});
    ASSERT_TRUE(t.wait_for("Listing Sort Order")) << t.screen_text();
    t.keys({"Enter"});
    ASSERT_TRUE(t.wait_for("ARC")) << t.screen_text();
    ASSERT_TRUE(t.wait_stable());

    // \.. and ARC.ZIP: L on the archive.
    t.keys({"Down", "l"});
    ASSERT_TRUE(t.wait_for("Zip Listing")) << t.screen_text();
    ASSERT_TRUE(t.wait_for("is a ZIP File")) << t.screen_text();
    ASSERT_TRUE(t.wait_stable());
    t.keys({"Space", "Space"});
    ASSERT_TRUE(t.wait_for("Files Tagged   2")) << t.screen_text();
    t.keys({"Enter"});
    ASSERT_TRUE(t.wait_for("Files to be Extracted")) << t.screen_text();
    EXPECT_NE(t.screen_text().find(" one.txt two.txt"), std::string::npos) << t.screen_text();
}

} // namespace
