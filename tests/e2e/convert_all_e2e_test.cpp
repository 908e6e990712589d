// Convert-all in a real terminal, as a user starts the installed program: the default
// conversion programs "LHA e" and "PKUNPAK -e" are found along PATH, F5 in the file browser
// turns an LZH and an ARC archive into ZIP archives, and Y at the erase offer erases the
// originals.
#include "tests/e2e/installed_program.h"
#include "tests/testkit/old_archives.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using e2e::run;
using testkit::TmuxScreen;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

TEST(ConvertAll, F5ConvertsLzhAndArcAndYErasesTheOriginals) {
    if (!TmuxScreen::available()) GTEST_SKIP() << "tmux is not installed";
    e2e::InstalledProgram installed;
    ASSERT_TRUE(installed.ok);
    const std::string& home = installed.home;
    const std::string& work = installed.work;
    fs::copy_file(testkit::archive_fixture("SAMPLE.LZH"), work + "/A.LZH");
    fs::copy_file(testkit::archive_fixture("SAMPLE.ARC"), work + "/B.ARC");

    TmuxScreen t({installed.prefix.path("bin/qixer")}, installed.options());
    ASSERT_TRUE(e2e::to_browser(t, "c", "Zip Option Menu", "ARC"));

    t.keys({"F5"});
    ASSERT_TRUE(t.wait_for("Press 'Y' to erase 2 marked files", 20s)) << t.screen_text();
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

namespace {

// A batch with an archive that cannot be converted whole: its message opens in the middle of
// the screen, the count follows, and the erase offer covers the one that passed its proof.
TEST(ConvertAll, AFailedArchiveIsNamedInTheMiddleAndKept) {
    if (!TmuxScreen::available()) GTEST_SKIP() << "tmux is not installed";
    e2e::InstalledProgram installed;
    ASSERT_TRUE(installed.ok);
    const std::string& work = installed.work;
    fs::copy_file(testkit::archive_fixture("SAMPLE.LZH"), work + "/A.LZH");
    const testkit::Members three{{"ONE.TXT", "first"}, {"TWO.TXT", "second"}};
    std::string cut = testkit::lzh_bytes(three);
    cut.resize(cut.size() - 4); // the last member's data cut off
    std::ofstream(work + "/C.LZH", std::ios::binary) << cut;

    TmuxScreen t({installed.prefix.path("bin/qixer")}, installed.options());
    ASSERT_TRUE(e2e::to_browser(t, "c", "Zip Option Menu", "C         LZH"));
    t.keys({"F5"});
    ASSERT_TRUE(t.wait_for("Error Message", 20s)) << t.screen_text();
    EXPECT_EQ(t.text(11, 33, 15), " Error Message ") << t.screen_text();
    EXPECT_NE(t.text(13, 22, 37).find("C.LZH: "), std::string::npos) << t.screen_text();
    t.keys({"Enter"});
    ASSERT_TRUE(t.wait_for("1 CONVERTED, 1 FAILED: NOT TAGGED")) << t.screen_text();
    t.keys({"Enter"});
    ASSERT_TRUE(t.wait_for("Press 'Y' to erase 1 marked file ")) << t.screen_text();
    t.keys({"y"});
    ASSERT_TRUE(t.wait_stable(300ms, 10s)) << t.screen_text();
    EXPECT_FALSE(fs::exists(work + "/A.LZH"));
    EXPECT_TRUE(fs::exists(work + "/A.ZIP"));
    EXPECT_TRUE(fs::exists(work + "/C.LZH"));
}

} // namespace
