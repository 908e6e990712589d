/*
 * Drives the lister with scripted keys and checks the pick it leaves in PICKED_FILES: names behind
 * a leading blank, or @ and the path of a list file with one name per line. Each test builds an
 * archive whose members hold their own names as data, then calls list(), which puts the archive's
 * name in PICKED_FILES and clears FROM_LISTER before the lister runs. Two tests go on to hand the
 * pick to PKUNZIP.
 */
#include "pc/key_codes.h"
#include "tests/lister/lister_world.h"
#include "zip/run/run_facility.h"

namespace {

using namespace listertest;
using namespace pc::key;

TEST_F(ListerTest, EnterPicksByStoredNameBlankSeparatedOrThroughAListFile) {
    const std::vector<std::string> names{
        "LONGFILENAME.DOCX", "docs/sub/read me.txt", "MAKEFILE", "a.tar.gz", "-rf", "docs/b.c"};
    // The cases share one fixture, so their order fixes the list file numbers 1, 2 and 3. Space
    // toggles a tag and moves the bar down: in the second case it tags rows 3 and 4, four UPs lead
    // from row 5 to row 1, and the pick still follows the table. T tags all six, and two spaces
    // then untag the first two.
    const struct {
        std::string what;
        std::initializer_list<int> keys;
        std::string pick;
        std::vector<std::string> list_file;
    } cases[] = {
        {"none tagged: the highlighted member", {DOWN, DOWN, ENTER}, " MAKEFILE", {}},
        {"three tagged, in table order",
         {DOWN, DOWN, ' ', ' ', UP, UP, UP, UP, ' ', ENTER},
         " LONGFILENAME.DOCX MAKEFILE a.tar.gz",
         {}},
        {"four tagged",
         {'T', ' ', ' ', ENTER},
         " @C:\\TMP\\QIXTMP1.BAT",
         {"MAKEFILE", "a.tar.gz", "-rf", "docs/b.c"}},
        {"a name with a blank", {DOWN, ENTER}, " @C:\\TMP\\QIXTMP2.BAT", {"docs/sub/read me.txt"}},
        {"a name that reads as a switch", {END, UP, ENTER}, " @C:\\TMP\\QIXTMP3.BAT", {"-rf"}},
    };
    archive_of(names);
    for (const auto& c : cases) {
        EXPECT_TRUE(list(c.keys)) << c.what;
        EXPECT_EQ(p.opt.PICKED_FILES.str(), c.pick) << c.what;
        EXPECT_EQ(p.opt.FROM_LISTER, 1) << c.what;
        if (c.list_file.empty()) continue;
        std::string lines;
        for (const std::string& l : c.list_file) lines += l + "\r\n";
        // Dropping the 9 characters of " @C:\TMP\" leaves the bare file name.
        EXPECT_EQ(tree.read("TMP/" + c.pick.substr(9)), lines) << c.what;
    }
}

// Cut at the pick's 120 characters, the last name would name no member.
TEST_F(ListerTest, APickTooLongForItsTextGoesThroughAListFile) {
    // Three names would otherwise stay inline, but here each takes 48 characters and a blank, 147
    // in all.
    const std::vector<std::string> names{std::string(44, 'a') + ".txt",
                                         std::string(44, 'b') + ".txt",
                                         std::string(44, 'c') + ".txt"};
    archive_of(names);
    EXPECT_TRUE(list({'T', ENTER}));
    EXPECT_EQ(p.opt.PICKED_FILES.str(), " @C:\\TMP\\QIXTMP1.BAT");
    EXPECT_EQ(tree.read("TMP/QIXTMP1.BAT"),
              names[0] + "\r\n" + names[1] + "\r\n" + names[2] + "\r\n");
}

TEST_F(ListerTest, AListFileNeverReplacesOneThisRunMade) {
    archive_of({"A", "B", "C", "D"});
    ASSERT_TRUE(p.list_files.write(fs, p.TMP_BAT_COUNT, "C:\\TMP\\", {"the browser's"}));
    // Written straight to the disk, not through list_files, so number 2 can only be skipped by
    // noticing the file itself.
    tree.file("TMP/QIXTMP2.BAT", "the user's");
    EXPECT_TRUE(list({'T', ENTER}));
    EXPECT_EQ(p.opt.PICKED_FILES.str(), " @C:\\TMP\\QIXTMP3.BAT");
    EXPECT_EQ(tree.read("TMP/QIXTMP1.BAT"), "the browser's\r\n");
    EXPECT_EQ(tree.read("TMP/QIXTMP2.BAT"), "the user's");
}

TEST_F(ListerTest, APickWithAnOperatorIsRefused) {
    archive_of({"a|b", "c"});
    // The 'x' answers the message and ESC then leaves the lister, so before(1) is the screen with
    // the message still up.
    EXPECT_TRUE(list({ENTER, 'x', ESC}));
    bool message = false;
    for (int r = 1; r <= 25; ++r)
        message |= text(before(1), r, 1, 80).find("A name holds | < > or control: not picked") !=
                   std::string::npos;
    EXPECT_TRUE(message);
    EXPECT_TRUE(p.opt.PICKED_FILES.blank());
    EXPECT_EQ(p.opt.FROM_LISTER, 0);
}

// What the lister picks, PKUNZIP finds: long names, names without extension, names in
// directories.
TEST_F(ListerTest, PicksAreExtractedByPkunzip) {
    archive_of({"LongFileName.docx", "MAKEFILE", "docs/sub/readme.txt", "other.txt"});
    EXPECT_TRUE(list({' ', ' ', ' ', ENTER}));
    ASSERT_EQ(p.opt.PICKED_FILES.str(), " LongFileName.docx MAKEFILE docs/sub/readme.txt");
    tree.dir("OUT");
    // The pick brings its own leading blank, which parts the target directory from the first name.
    zip::FULL_RUN(p, "D:\\PKUNZIP ARC.ZIP C:\\OUT\\" + p.opt.PICKED_FILES.str() + " > NUL");
    EXPECT_EQ(tree.read("OUT/LongFileName.docx"), "LongFileName.docx");
    EXPECT_EQ(tree.read("OUT/MAKEFILE"), "MAKEFILE");
    // The copy lands without its directories; its data, the full stored name, shows which member
    // it came from.
    EXPECT_EQ(tree.read("OUT/readme.txt"), "docs/sub/readme.txt");
    EXPECT_FALSE(tree.exists("OUT/other.txt"));
}

// Names zip stored as UTF-8 without saying so: one the code page can write reaches the dialog
// in its code page 437 form, one it cannot goes through a list file as it is stored; PKUNZIP
// finds both, and only them.
TEST_F(ListerTest, PicksNamedBeyondAsciiReachPkunzipInAFormItFinds) {
    // cafe.txt is a decoy: it would be extracted too if the accented letter were matched loosely.
    archive_of({"café.txt", "naïve/файл.txt", "other.txt", "cafe.txt"});
    EXPECT_TRUE(list({ENTER}));
    EXPECT_EQ(p.opt.PICKED_FILES.str(), " caf\x82.txt");
    // Two names would fit inline, but the Cyrillic one has no code page 437 form, so both go into
    // the file. It gets number 1 because the first pick wrote none.
    EXPECT_TRUE(list({' ', ' ', ENTER}));
    ASSERT_EQ(p.opt.PICKED_FILES.str(), " @C:\\TMP\\QIXTMP1.BAT");
    EXPECT_EQ(tree.read("TMP/QIXTMP1.BAT"), "caf\x82.txt\r\nnaïve/файл.txt\r\n");
    tree.dir("OUT");
    zip::FULL_RUN(p, "D:\\PKUNZIP ARC.ZIP C:\\OUT\\" + p.opt.PICKED_FILES.str() + " > NUL");
    EXPECT_EQ(tree.read("OUT/café.txt"), "café.txt");
    EXPECT_EQ(tree.read("OUT/файл.txt"), "naïve/файл.txt");
    EXPECT_FALSE(tree.exists("OUT/other.txt"));
    EXPECT_FALSE(tree.exists("OUT/cafe.txt"));
}

TEST_F(ListerTest, EscPicksNothing) {
    archive_of({"A", "B"});
    // Leaving with a tag set must still clear PICKED_FILES, which held the archive's name on
    // entry.
    EXPECT_TRUE(list({' ', ESC}));
    EXPECT_TRUE(p.opt.PICKED_FILES.blank());
    EXPECT_EQ(p.opt.FROM_LISTER, 0);
}

} // namespace
