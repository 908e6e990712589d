// Convert-all in a real terminal, as a user starts the installed program: the default
// conversion programs "LHA e" and "PKUNPAK -e" are found along PATH, F5 in the file browser
// turns an LZH and an ARC archive into ZIP archives, and Y at the erase offer erases the
// originals.
#include "tests/testkit/old_archives.h"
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

TEST(ConvertAll, F5ConvertsLzhAndArcAndYErasesTheOriginals) {
    if (!TmuxScreen::available()) GTEST_SKIP() << "tmux is not installed";
    testkit::TempTree prefix;
    ASSERT_EQ(run("cmake --install '" QIX_BINARY_DIR "' --prefix '" + prefix.root() + "'"), 0);
    const std::string home = prefix.dir("home");
    const std::string work = prefix.dir("home/WORK");
    fs::copy_file(testkit::archive_fixture("SAMPLE.LZH"), work + "/A.LZH");
    fs::copy_file(testkit::archive_fixture("SAMPLE.ARC"), work + "/B.ARC");

    TmuxScreen::Options options;
    options.cwd = work;
    options.env = {{"HOME", home},
                   {"XDG_DATA_HOME", home + "/.local/share"},
                   {"QIX_DRIVES", "C=" + home + ";Z=/"}};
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
    ASSERT_TRUE(t.wait_for("ARC")) << t.screen_text();
    ASSERT_TRUE(t.wait_stable());

    t.keys({"F5"});
    ASSERT_TRUE(t.wait_for("Press 'Y' to erase marked files", 20s)) << t.screen_text();
    for (const char* zip : {"/A.ZIP", "/B.ZIP"})
        EXPECT_EQ(run("unzip -tqq '" + work + zip + "'"), 0) << zip;
    for (const auto& [name, data] : testkit::fixture_files()) {
        const std::string host = name == "DOCS/NOTE.TXT" ? "docs/note.txt" : name;
        std::string lower = host;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        testkit::TempTree out;
        ASSERT_EQ(run("unzip -qq -d '" + out.root() + "' '" + work + "/A.ZIP'"), 0);
        EXPECT_EQ(out.read(lower), data) << name;
        if (name == "DOCS/NOTE.TXT") continue;
        testkit::TempTree arc;
        ASSERT_EQ(run("unzip -qq -d '" + arc.root() + "' '" + work + "/B.ZIP'"), 0);
        EXPECT_EQ(arc.read(lower), data) << name;
    }
    EXPECT_TRUE(fs::exists(work + "/A.LZH"));

    t.keys({"y"});
    ASSERT_TRUE(t.wait_stable(300ms, 10s)) << t.screen_text();
    EXPECT_FALSE(fs::exists(work + "/A.LZH"));
    EXPECT_FALSE(fs::exists(work + "/B.ARC"));
    EXPECT_TRUE(fs::exists(work + "/A.ZIP"));
    EXPECT_TRUE(fs::exists(work + "/B.ZIP"));
    EXPECT_FALSE(fs::exists(home + "/.local/share/qix/QIXTMP)("));
}

} // namespace
