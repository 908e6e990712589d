// The installed program: cmake --install into an empty prefix, then bin/qixer in a real
// terminal with a fresh home directory, as a new user starts it.
#include "tests/testkit/temp_tree.h"
#include "tests/testkit/tmux_screen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using testkit::TmuxScreen;

TEST(Install, TheInstalledLauncherFindsItsHelpAndItsDosPrograms) {
    if (!TmuxScreen::available()) GTEST_SKIP() << "tmux is not installed";
    testkit::TempTree prefix;
    const std::string install =
        "cmake --install '" QIX_BINARY_DIR "' --prefix '" + prefix.root() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(install.c_str()), 0) << install;
    const std::string manual = prefix.read("share/man/man1/qixer.1");
    EXPECT_NE(manual.find(".TH \"qixer\" \"1\""), std::string::npos);

    // The launcher's defaults, whatever the environment the tests run in says.
    const std::string home = prefix.dir("home");
    TmuxScreen::Options options;
    options.env = {{"HOME", home},
                   {"XDG_DATA_HOME", home + "/.local/share"},
                   {"QIX_DRIVES", "C=" + home + ";Z=/"}};
    TmuxScreen t({prefix.path("bin/qixer")}, options);
    ASSERT_TRUE(t.wait_for("Program Setup")) << t.screen_text();
    // The program directory, proposed also as the zip programs' one, holds them.
    EXPECT_EQ(t.text(9, 26, 20), "C:\\LOCAL~1\\SHARE\\QIX");
    const std::string program_dir = home + "/.local/share/qix/";
    for (const char* name : {"QIX.HLP", "PKZIP.EXE", "PKUNZIP.EXE", "ZIP2EXE.EXE"})
        EXPECT_TRUE(std::filesystem::exists(program_dir + name)) << name;

    t.keys({"C-j"});
    ASSERT_TRUE(t.wait_for("Conversion Setup")) << t.screen_text();
    t.keys({"C-j"});
    ASSERT_TRUE(t.wait_for("C: Compress Files")) << t.screen_text();
    t.keys({"F1"});
    EXPECT_TRUE(t.wait_for("This is where every piece of work starts")) << t.screen_text();
}

} // namespace
