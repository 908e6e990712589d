// Enter hands the highlighted file or the tagged ones back: full names for the menus and the
// file dialogs, bare names after what the exclude switch holds, a list file for four or more.
#include "tests/browser/browser_world.h"

#include "pc/key_codes.h"

#include <vector>

namespace browsertest {
namespace {

using namespace pc::key;

// TMP lies beside WORK, not in it, so the list in C:\WORK holds the parent and these five files,
// and the row numbers the cases rely on stay fixed. README has no extension, which lets the cases
// check that such a name is handed back with a closing dot.
struct HandBack : BrowserTest {
    void SetUp() override {
        BrowserTest::SetUp();
        for (const char* f :
             {"WORK/A.TXT", "WORK/B.TXT", "WORK/C.TXT", "WORK/D.TXT", "WORK/README"})
            tree.file(f);
        tree.dir("TMP");
        // The list file's name is put straight after this path, giving C:\TMP\QIXTMP1.BAT, so the
        // value has to end in a backslash.
        p.cfg.TMPATH = "C:\\TMP\\";
    }
};

// \.., then A.TXT (row 2) to README (row 6).
TEST_F(HandBack, TheSelectionByWhatIsTagged) {
    // In the third case the bar goes to C.TXT, Space tags it and steps on to D.TXT, two UPs lead
    // to B.TXT, and the next two Spaces tag B.TXT and, going on upwards, A.TXT. The names come out
    // as A, B, C: the list's order, not that of the tagging.
    struct Case {
        std::vector<int> keys;
        bool exclude;
        const char* held; // EXCLUDE_SWITCH before
        const char* picked;
        const char* excluded;
    } cases[] = {
        {{DOWN}, false, "", "C:\\WORK\\A.TXT", ""},
        {{END}, false, "", "C:\\WORK\\README.", ""},
        {{DOWN, DOWN, DOWN, ' ', UP, UP, ' ', ' '},
         false,
         "",
         "C:\\WORK\\A.TXT C:\\WORK\\B.TXT C:\\WORK\\C.TXT",
         ""},
        {{END, ' '}, false, "", "C:\\WORK\\README.", ""}, // the tagged file, the bar elsewhere
        {{DOWN, ' ', ' '}, true, "", "", "A.TXT B.TXT"},
        {{DOWN, ' ', ' '}, true, "X.DAT", "", "X.DAT A.TXT B.TXT"},
        {{END}, true, "X.DAT", "", "C:\\WORK\\README."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.keys.size() << " keys, " << c.picked << c.excluded);
        p.opt.EXCLUDE_PICK = c.exclude ? 1 : 0;
        p.opt.EXCLUDE_SWITCH = c.held;
        // A stale value, so that the cases expecting an empty selection prove it is cleared, in
        // exclude mode too.
        p.opt.PICKED_FILES = "BEFORE";
        for (int k : c.keys) console.keys({k});
        EXPECT_TRUE(browse({ENTER}));
        EXPECT_EQ(p.opt.PICKED_FILES, c.picked);
        if (c.exclude) {
            EXPECT_EQ(p.opt.EXCLUDE_SWITCH, c.excluded);
        }
        EXPECT_NE(attr(console.screen(), 5, 28), 0x1F) << "the browser window is closed";
    }
}

TEST_F(HandBack, InARootThePathTakesNoSecondBackslash) {
    tree.file("R.TXT");
    fs.change_dir("C:\\");
    EXPECT_TRUE(browse({END, ENTER}));
    EXPECT_EQ(p.opt.PICKED_FILES, "C:\\R.TXT");
}

TEST_F(HandBack, FourFilesTravelInAListFile) {
    EXPECT_TRUE(browse({'t', ENTER}));
    EXPECT_EQ(p.opt.PICKED_FILES, " @C:\\TMP\\QIXTMP1.BAT");
    EXPECT_EQ(tree.read("TMP/QIXTMP1.BAT"),
              "C:\\WORK\\A.TXT\r\nC:\\WORK\\B.TXT\r\nC:\\WORK\\C.TXT\r\nC:\\WORK\\D.TXT\r\n"
              "C:\\WORK\\README.\r\n");
    // The second list file has four names and no README, so the tags of the first call have not
    // carried over.
    EXPECT_TRUE(browse({DOWN, ' ', ' ', ' ', ' ', ENTER}));
    EXPECT_EQ(p.opt.PICKED_FILES, " @C:\\TMP\\QIXTMP2.BAT") << "a new list file each time";
    EXPECT_EQ(tree.read("TMP/QIXTMP2.BAT"),
              "C:\\WORK\\A.TXT\r\nC:\\WORK\\B.TXT\r\nC:\\WORK\\C.TXT\r\nC:\\WORK\\D.TXT\r\n");
    EXPECT_EQ(p.TMP_BAT_COUNT, 2);
}

TEST_F(HandBack, TheExcludeDialogsListFileLiesInTheCurrentDirectory) {
    p.opt.EXCLUDE_PICK = 1;
    p.opt.EXCLUDE_SWITCH = "X.DAT";
    EXPECT_TRUE(browse({DOWN, ' ', ' ', ' ', ' ', ENTER}));
    // Unlike the selection, the switch takes no leading space and no path, and the held X.DAT
    // gives way to the list file instead of standing before it.
    EXPECT_EQ(p.opt.EXCLUDE_SWITCH, "@QIXTMP1.BAT");
    EXPECT_EQ(tree.read("WORK/QIXTMP1.BAT"), "A.TXT\r\nB.TXT\r\nC.TXT\r\nD.TXT\r\n");
}

// Names that would be cut at 120 characters go into a list file whole instead.
TEST_F(HandBack, NamesLongerThanTheSelectionTravelInAListFile) {
    // The directory with its closing backslash takes 8 + 5 * 9 = 53 characters and each file name
    // 12, so the two full names and the space between them need 65 + 1 + 65 = 131. Two files are
    // too few for a list file by count, so the length alone calls for it.
    const std::string deep = "WORK/DIRECTRY/DIRECTRY/DIRECTRY/DIRECTRY/DIRECTRY";
    for (const char* f : {"/LONGNAME.TXT", "/LONGNAME.TX2"}) tree.file(deep + f);
    fs.change_dir("C:\\WORK\\DIRECTRY\\DIRECTRY\\DIRECTRY\\DIRECTRY\\DIRECTRY");
    EXPECT_TRUE(browse({DOWN, ' ', ' ', ENTER}));
    EXPECT_EQ(p.opt.PICKED_FILES, " @C:\\TMP\\QIXTMP1.BAT");
    const std::string dir = "C:\\WORK\\DIRECTRY\\DIRECTRY\\DIRECTRY\\DIRECTRY\\DIRECTRY\\";
    EXPECT_EQ(tree.read("TMP/QIXTMP1.BAT"), dir + "LONGNAME.TX2\r\n" + dir + "LONGNAME.TXT\r\n");
}

TEST_F(HandBack, AListFileThatCannotBeWrittenIsReportedAndNothingIsHandedBack) {
    p.cfg.TMPATH = "C:\\MISSING\\";
    EXPECT_FALSE(browse({'t', ENTER, ESC}));
    EXPECT_TRUE(p.opt.PICKED_FILES.blank());
    bool shown = false;
    // The error window is gone again by the end of the script, so the screens of all waits for a
    // key are searched, not just the last.
    for (int k = 0; k < console.keys_awaited(); ++k)
        for (int r = 1; r <= 25; ++r)
            shown = shown || text(console.before_key(k), r, 1, 80).find("PATH NOT FOUND") !=
                                 std::string::npos;
    EXPECT_TRUE(shown) << "the error window";
}

} // namespace
} // namespace browsertest
