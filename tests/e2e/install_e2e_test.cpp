// The installed program: cmake --install --strip into an empty prefix, as run.sh installs it,
// then bin/qixer in a real terminal with a fresh home directory, as a new user starts it.
#include "tests/testkit/program_run.h"
#include "tests/testkit/temp_tree.h"
#include "tests/testkit/tmux_screen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

using testkit::TmuxScreen;

namespace fs = std::filesystem;

void install_into(const testkit::TempTree& prefix) {
    const std::string install = "cmake --install '" QIX_BINARY_DIR "' --prefix '" + prefix.root() +
                                "' --strip >/dev/null 2>&1";
    ASSERT_EQ(std::system(install.c_str()), 0) << install;
}

TEST(Install, TheInstalledLauncherFindsItsHelpAndItsDosPrograms) {
    if (!TmuxScreen::available()) GTEST_SKIP() << "tmux is not installed";
    testkit::TempTree prefix;
    ASSERT_NO_FATAL_FAILURE(install_into(prefix));
    for (const std::string page :
         {"qixer", "pkzip", "pkunzip", "zip2exe", "lha", "pkunpak", "unpack"}) {
        std::string title = page;
        for (char& c : title) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const std::string manual =
            testkit::run_program({"gzip", "-dc", prefix.path("share/man/man1/" + page + ".1.gz")})
                .out;
        EXPECT_NE(manual.find(".TH \"" + (page == "qixer" ? page : title) + "\" \"1\""),
                  std::string::npos)
            << page;
    }
    // Stripped: a small part of what the build made.
    EXPECT_LT(fs::file_size(prefix.path("share/qix/PKZIP.EXE")) * 4,
              fs::file_size(QIX_BINARY_DIR "/archivers/PKZIP.EXE"));

    // The launcher's defaults, whatever the environment the tests run in says.
    const std::string home = prefix.dir("home");
    TmuxScreen::Options options;
    options.env = {{"HOME", home},
                   {"XDG_DATA_HOME", home + "/.local/share"},
                   {"QIX_DRIVES", "C=" + home + ";Z=/"}};
    TmuxScreen t({prefix.path("bin/qixer")}, options);
    ASSERT_TRUE(t.wait_for("Program Setup")) << t.screen_text();
    // The program directory, proposed also as the zip programs' one, holds them: links to
    // the installed files, not copies of them.
    EXPECT_EQ(t.text(9, 26, 20), "C:\\LOCAL~1\\SHARE\\QIX");
    const std::string program_dir = home + "/.local/share/qix/";
    for (const std::string name : {"QIX.HLP", "PKZIP.EXE", "PKUNZIP.EXE", "ZIP2EXE.EXE"}) {
        EXPECT_TRUE(fs::is_symlink(program_dir + name)) << name;
        std::error_code ec;
        EXPECT_TRUE(fs::equivalent(program_dir + name, prefix.path("share/qix/" + name), ec))
            << name;
    }

    t.keys({"C-j"});
    ASSERT_TRUE(t.wait_for("Conversion Setup")) << t.screen_text();
    t.keys({"C-j"});
    ASSERT_TRUE(t.wait_for("C: Compress Files")) << t.screen_text();
    t.keys({"F1"});
    EXPECT_TRUE(t.wait_for("This is where every piece of work starts")) << t.screen_text();
}

// A program directory whose DOS form could not fit the setup's field gets a drive of its own.
// A file or link of the user's in it stays as the user made it; a link left by an install that
// is gone is made again.
TEST(Install, ALongProgramDirectoryGetsADriveAndKeepsTheUsersOwnFiles) {
    if (!TmuxScreen::available()) GTEST_SKIP() << "tmux is not installed";
    testkit::TempTree prefix;
    ASSERT_NO_FATAL_FAILURE(install_into(prefix));
    const std::string home = prefix.dir("home");
    const std::string program_dir = prefix.dir("home/archives of mine/settings/qix");
    prefix.file("home/archives of mine/settings/qix/QIX.HLP", "the user's own help");
    fs::create_symlink("/bin/true", program_dir + "/PKUNZIP.EXE");
    fs::create_symlink("/gone/share/qix/ZIP2EXE.EXE", program_dir + "/ZIP2EXE.EXE");
    TmuxScreen::Options options;
    options.env = {{"HOME", home}, {"QIX_HOME", program_dir}, {"QIX_DRIVES", "C=" + home + ";Z=/"}};
    TmuxScreen t({prefix.path("bin/qixer")}, options);
    ASSERT_TRUE(t.wait_for("Program Setup")) << t.screen_text();
    EXPECT_EQ(t.text(9, 26, 4), "Q:\\ ") << t.screen_text();
    EXPECT_EQ(prefix.read("home/archives of mine/settings/qix/QIX.HLP"), "the user's own help");
    EXPECT_TRUE(fs::equivalent(program_dir + "/PKZIP.EXE", prefix.path("share/qix/PKZIP.EXE")));
    EXPECT_EQ(fs::read_symlink(program_dir + "/PKUNZIP.EXE"), "/bin/true");
    EXPECT_TRUE(fs::equivalent(program_dir + "/ZIP2EXE.EXE", prefix.path("share/qix/ZIP2EXE.EXE")));
}

// A program directory an earlier launcher filled with copies of the installed files, made again
// at every start, gets links in their place.
TEST(Install, CopiesAnEarlierLauncherMadeBecomeLinks) {
    if (!TmuxScreen::available()) GTEST_SKIP() << "tmux is not installed";
    testkit::TempTree prefix;
    ASSERT_NO_FATAL_FAILURE(install_into(prefix));
    const std::string home = prefix.dir("home");
    const std::string program_dir = prefix.dir("home/.local/share/qix");
    for (const std::string name : {"PKZIP.EXE", "QIX.HLP", "LHA.EXE"})
        prefix.file("home/.local/share/qix/" + name, "an older build's copy");
    TmuxScreen::Options options;
    options.env = {{"HOME", home},
                   {"XDG_DATA_HOME", home + "/.local/share"},
                   {"QIX_DRIVES", "C=" + home + ";Z=/"}};
    TmuxScreen t({prefix.path("bin/qixer")}, options);
    ASSERT_TRUE(t.wait_for("Program Setup")) << t.screen_text();
    for (const std::string name : {"PKZIP.EXE", "QIX.HLP", "LHA.EXE"})
        EXPECT_TRUE(fs::equivalent(program_dir + "/" + name, prefix.path("share/qix/" + name)))
            << name;
}

} // namespace
