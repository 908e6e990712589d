// The typical request in a real terminal, with the real archiver programs: a first run sets up
// a program directory that holds them, C on the main menu zips two files into A.ZIP (named
// without its extension), D extracts them into a new directory, and Esc ends the run.
#include "tests/testkit/temp_tree.h"
#include "tests/testkit/tmux_screen.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testkit::TmuxScreen;
using namespace std::chrono_literals;

const std::string BUILD = QIX_BINARY_DIR;
const std::string CHECK = "\xE2\x88\x9A "; // code 251 and the blank after the mark cell
const std::string SIDE = "\xE2\x94\x82 ";  // the menu frame's side and the blank before it

// The member names of an archive as an independent reader lists them.
std::set<std::string> members(const std::string& archive) {
    const std::string command = "unzip -Z1 '" + archive + "' 2>&1";
    std::set<std::string> names;
    FILE* in = popen(command.c_str(), "r");
    if (!in) return names;
    std::array<char, 512> line;
    while (fgets(line.data(), line.size(), in)) {
        std::string name = line.data();
        while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
        names.insert(name);
    }
    const int status = pclose(in);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) names.insert("<unzip failed>");
    return names;
}

// Every list file of the run anywhere in the tree.
std::vector<std::string> list_files(const std::string& root) {
    std::vector<std::string> found;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        const std::string name = e.path().filename().string();
        if (name.starts_with("QIXTMP") && name.ends_with(".BAT")) found.push_back(e.path());
    }
    return found;
}

class TypicalRequest : public testing::Test {
  protected:
    void SetUp() override {
        if (!TmuxScreen::available()) GTEST_SKIP() << "tmux cannot run here";
        for (const std::string& built :
             {BUILD + "/qixer", BUILD + "/QIX.HLP", BUILD + "/archivers/PKZIP.EXE",
              BUILD + "/archivers/PKUNZIP.EXE"})
            if (!fs::exists(built)) GTEST_SKIP() << built << " is not built";
        if (std::system("unzip -v >/dev/null 2>&1") != 0) GTEST_SKIP() << "unzip is missing";
        // The program directory as the README's run command makes it.
        fs::copy_file(BUILD + "/QIX.HLP", tree.path("QIX/QIX.HLP"));
        for (const char* program : {"PKZIP.EXE", "PKUNZIP.EXE"})
            fs::copy_file(BUILD + "/archivers/" + program, tree.path("QIX/") + program);
    }

    testkit::TempTree tree;
    std::string program_dir = tree.dir("QIX");
    std::string home = tree.dir("HOME");
    std::string tmp = tree.dir("TMP");
    std::string x = tree.file("WORK/X.TXT", "the first file\r\n");
    std::string y = tree.file("WORK/Y.TXT", std::string("second\0file\xFF", 12));
};

TEST_F(TypicalRequest, ZipTwoFilesThenExtractThem) {
    TmuxScreen::Options options;
    options.cwd = tree.path("WORK");
    options.env = {{"QIX_DRIVES", "C=" + tree.root()},
                   {"HOME", home},
                   {"XDG_DATA_HOME", home + "/.local/share"},
                   {"RUNTMP", "C:\\TMP\\"},
                   {"TMPDIR", tmp}};
    TmuxScreen t({BUILD + "/qixer", "C:\\QIX\\"}, options);

    // The first run proposes the program directory for everything; Ctrl-Enter takes it.
    ASSERT_TRUE(t.wait_for("Program Setup")) << t.screen_text();
    ASSERT_TRUE(t.wait_for("C:\\QIX   ")) << t.screen_text();
    t.keys({"C-j"});
    ASSERT_TRUE(t.wait_for("Conversion Setup")) << t.screen_text();
    t.keys({"C-j"});
    ASSERT_TRUE(t.wait_for("C: Compress Files")) << t.screen_text();
    ASSERT_TRUE(tree.exists("QIX/QIXCFG.DAT"));

    t.keys({"c", "Enter"});
    ASSERT_TRUE(t.wait_for("Zip Option Menu")) << t.screen_text();
    ASSERT_TRUE(t.wait_for("C:\\QIX\\PKZIP -^")) << t.screen_text();
    t.keys({"1", "Enter"});
    ASSERT_TRUE(t.wait_for(" Zip File Name ")) << t.screen_text();
    t.type("A");
    t.keys({"Enter"});
    ASSERT_TRUE(t.wait_for("C:\\QIX\\PKZIP -^ A ")) << t.screen_text();
    t.keys({"2", "Enter"});
    ASSERT_TRUE(t.wait_for("Files to be Zipped")) << t.screen_text();
    t.type("X.TXT Y.TXT");
    t.keys({"Enter", "Enter"});
    ASSERT_TRUE(t.wait_for("C:\\QIX\\PKZIP -^ A X.TXT Y.TXT")) << t.screen_text();

    t.keys({"F10"});
    // The prompt's dot blinks, so the screen never settles: wait for the text alone.
    ASSERT_TRUE(t.wait_for("Press any key to continue..", 10s)) << t.screen_text();
    EXPECT_EQ(t.text(1, 36, 9), "Working..");
    EXPECT_TRUE(t.shows("PKZIP -^ A X.TXT Y.TXT")) << "the program echoes its command line\n"
                                                   << t.screen_text();
    EXPECT_EQ(t.text(25, 53, 27), "Press any key to continue..");
    EXPECT_EQ(t.cells()[24][52].attr(), std::optional<std::uint8_t>(0x05));
    EXPECT_EQ(members(tree.path("WORK/A.ZIP")), (std::set<std::string>{"X.TXT", "Y.TXT"}));
    EXPECT_TRUE(list_files(tree.root()).empty());

    t.keys({"k"});
    ASSERT_TRUE(t.wait_for("Zip Option Menu")) << t.screen_text();
    ASSERT_TRUE(t.wait_stable());
    EXPECT_FALSE(t.shows("Press any key")) << t.screen_text();
    EXPECT_TRUE(t.shows("C:\\QIX\\PKZIP -^ A X.TXT Y.TXT"));
    {
        const auto cells = t.cells();
        EXPECT_EQ(cells[8][5].ch, U'\u221A') << t.row_text(9);  // 1: Enter Zip File Name
        EXPECT_EQ(cells[9][5].ch, U'\u221A') << t.row_text(10); // 2: Enter File Names
        EXPECT_EQ(cells[10][5].ch, U' ') << t.row_text(11);     // A: Add Files
        EXPECT_EQ(cells[8][5].attr(), std::optional<std::uint8_t>(0x1F));
    }
    EXPECT_TRUE(t.shows(SIDE + CHECK + "1: Enter Zip File Name")) << t.row_text(9);
    EXPECT_TRUE(t.shows(SIDE + CHECK + "2: Enter File Names")) << t.row_text(10);

    t.keys({"Escape"});
    ASSERT_TRUE(t.wait_for("D: Decompress Files")) << t.screen_text();
    ASSERT_TRUE(t.wait_stable());
    t.keys({"d", "Enter"});
    ASSERT_TRUE(t.wait_for("Unzip Option Menu")) << t.screen_text();
    ASSERT_TRUE(t.wait_for("C:\\QIX\\PKUNZIP -^")) << t.screen_text();
    t.keys({"1", "Enter"});
    ASSERT_TRUE(t.wait_for(" Zip File Name ")) << t.screen_text();
    t.type("A.ZIP");
    t.keys({"Enter"});
    ASSERT_TRUE(t.wait_for("C:\\QIX\\PKUNZIP -^ A.ZIP ")) << t.screen_text();
    t.keys({"2", "Enter"});
    ASSERT_TRUE(t.wait_for("Destination Path")) << t.screen_text();
    t.type("C:\\WORK\\OUT\\");
    t.keys({"Enter", "Enter"});
    ASSERT_TRUE(t.wait_for("C:\\QIX\\PKUNZIP -^ A.ZIP C:\\WORK\\OUT\\")) << t.screen_text();

    t.keys({"F10"});
    ASSERT_TRUE(t.wait_for("Press any key to continue..", 10s)) << t.screen_text();
    EXPECT_TRUE(t.shows("PKUNZIP -^ A.ZIP C:\\WORK\\OUT\\")) << t.screen_text();
    EXPECT_EQ(t.text(25, 53, 27), "Press any key to continue..");
    EXPECT_EQ(tree.read("WORK/OUT/X.TXT"), tree.read("WORK/X.TXT"));
    EXPECT_EQ(tree.read("WORK/OUT/Y.TXT"), tree.read("WORK/Y.TXT"));
    EXPECT_TRUE(tree.exists("WORK/X.TXT") && tree.exists("WORK/Y.TXT"));

    t.keys({"k"});
    ASSERT_TRUE(t.wait_for("Unzip Option Menu")) << t.screen_text();
    ASSERT_TRUE(t.wait_stable());
    EXPECT_TRUE(t.shows(SIDE + CHECK + "1: Enter Zip File Name")) << t.row_text(10);
    EXPECT_TRUE(t.shows(SIDE + CHECK + "2: Enter Destination Path")) << t.row_text(11);

    t.keys({"Escape"});
    ASSERT_TRUE(t.wait_for("C: Compress Files")) << t.screen_text();
    ASSERT_TRUE(t.wait_stable());
    t.keys({"Escape"});
    EXPECT_EQ(t.wait_exit(), std::optional<int>(0)) << t.screen_text();
    EXPECT_FALSE(t.shows("K O R V E L")) << "the terminal is the shell's again\n"
                                         << t.screen_text();
    EXPECT_TRUE(list_files(tree.root()).empty());
    // Nothing strays outside the tree's own places: the home stays empty.
    EXPECT_TRUE(fs::is_empty(home));
}

} // namespace
