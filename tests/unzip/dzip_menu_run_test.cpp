// F10 and the lines H and L run PKUNZIP; a fixture program stands in for it and writes down the
// command tail it received.
#include "unzip/dzip_menu.h"

#include "pc/key_codes.h"
#include "tests/unzip/unzip_world.h"

#include <cstdlib>

namespace {

using namespace unzip_test;
using namespace pc::key;

struct UnzipRun : ::testing::Test, UnzipWorld {
    std::string log = tree.path("fixture.log");

    // ZPTH gives the program's directory, so the menu composes "U:\PKUNZIP". The log path travels
    // through the environment because the fixture program is started by the menu and takes no
    // argument from the test.
    UnzipRun() {
        p.cfg.ZPTH = "U:\\";
        ::setenv("QIX_FIXTURE_LOG", log.c_str(), 1);
    }
    // The environment belongs to the whole process, so the variable would otherwise outlast this
    // test.
    ~UnzipRun() override { ::unsetenv("QIX_FIXTURE_LOG"); }

    // The tails the fixture received, one per run.
    std::vector<std::string> tails() const {
        std::vector<std::string> out;
        const std::string text = tree.read("fixture.log");
        // Skips the six characters of "TAIL=[" and cuts at a "]" that ends its line, so a bracket
        // inside a tail does not end it. The log line "TAIL=[ -^ -n]" gives " -^ -n", leading
        // space kept. A log without a record gives an empty list.
        for (std::size_t at = text.find("TAIL=["); at != std::string::npos;
             at = text.find("TAIL=[", at + 1)) {
            const std::size_t from = at + 6;
            out.push_back(text.substr(from, text.find("]\n", from) - from));
        }
        return out;
    }
};

TEST_F(UnzipRun, F10RunsTheComposedCommandAndWaitsForAKeyOverItsOutput) {
    // Nothing follows F10, so the prompt finds no key and throws; at_end then holds the screen
    // with the prompt still on it.
    press({"D", ENTER, "1", ENTER, "A.ZIP", ENTER, "2", ENTER, "C:\\OUT\\", CTRL_ENTER, F10});
    EXPECT_THROW(unzip::DZIP_MENU(p), pc::OutOfKeys); // stops at the prompt
    EXPECT_EQ(tails(), std::vector<std::string>{" -^ -d A.ZIP C:\\OUT\\"});
    EXPECT_EQ(console.hand_overs(), 1);
    // The 27 characters from column 53 end at column 79, and the last dot stands alone in column
    // 80. Its 0x85 is 0x05 with the blink bit 0x80 set.
    expect_cells(console.at_end, {{25, 53, "Press any key to continue..", 0x05},
                                  {25, 80, ".", 0x85},
                                  {1, 35, " Working..", 0x05},
                                  {1, 45, ".", 0x85},
                                  {1, 46, " ", 0x05}});
}

TEST_F(UnzipRun, NoArchiveTestAfterTheRun) {
    tree.file("A.ZIP", "PK");
    ASSERT_TRUE(p.list_files.write(fs, p.TMP_BAT_COUNT, "", {"C:\\X.TXT"}));
    bool list_file_at_browser = false;
    // F3 calls DIRECT, so this looks at the disk after the run but before Esc leaves the menu. The
    // "x" in the keys answers the prompt.
    p.DIRECT = [&](frame::Program&) { list_file_at_browser = tree.exists("QIXTMP1.BAT"); };
    work_then_leave({"1", ENTER, "A.ZIP", ENTER, F10, "x", F3});
    EXPECT_EQ(tails(), std::vector<std::string>{" -^ A.ZIP"});
    EXPECT_TRUE(list_file_at_browser) << "the archive is there, yet the list files stay";
    EXPECT_FALSE(tree.exists("QIXTMP1.BAT")) << "Esc ends them";
}

TEST_F(UnzipRun, AfterARunTheMenuShowsTheOptionsStillSet) {
    work_then_leave({"N", ENTER, F10, "x", F3});
    EXPECT_EQ(tails(), std::vector<std::string>{" -^ -n"});
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].cmd_line, "U:\\PKUNZIP -^ -n");
    expect_cells(shots[0].screen, {{10, 44, "\xFB", 0x1F},
                                   {3, 6, "U:\\PKUNZIP -^ -n ", 0x1E},
                                   {10, 46, "N: Extract Only Newer Files", 0x30}});
}

TEST_F(UnzipRun, NothingChosenRunsTheBareProgramOnF10AndCtrlEnter) {
    // Each run stops at its own prompt, hence one "x" after each of the two keys.
    work_then_leave({F10, "x", CTRL_ENTER, "x"});
    EXPECT_EQ(tails(), (std::vector<std::string>{" -^", " -^"}));
}

TEST_F(UnzipRun, HelpAndLicenceLinesRunTheProgramAtOnce) {
    // Down on the bottom line of a column chooses it, as Enter does.
    work_then_leave({"D", ENTER, "H", ENTER, "x", "L", DOWN, "x", F3});
    // D is still chosen when H and L run, yet neither "-d" nor "-^" is in their tails.
    EXPECT_EQ(tails(), (std::vector<std::string>{" -h", " -l"}));
    // They leave the table alone; the marks are back after the run.
    EXPECT_EQ(shots.at(0).cmd_line, "U:\\PKUNZIP -^ -d");
    expect_cells(shots.at(0).screen, {{13, 6, "\xFB", 0x1F},
                                      {16, 6, " ", 0x1F},
                                      {18, 8, "L: Decompression Program License", 0x30}});
}

} // namespace
