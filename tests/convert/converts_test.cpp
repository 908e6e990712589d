/*
 * Runs the archive-to-ZIP conversion end to end on a test disk tree and checks screen, files and
 * program state. Keys are queued on the console first, because CONVERTS reads them while it runs;
 * the test then looks at the screen as it stood before a chosen key, at the messages, and at what
 * is left on disk. An empty key queue afterwards shows that the conversion asked as often as
 * expected. Status 2 with a program already chosen selects the unattended form, and CLEAN_UP is
 * also tested by itself.
 */
#include "convert/converts.h"
#include "pc/key_codes.h"
#include "tests/convert/convert_world.h"

using converttest::ConvertTest;
using converttest::text;
using pc::key::ENTER;
using pc::key::ESC;

namespace {

// The File Conversion window's cells on the screen: it opens at row 9, column 9.
constexpr int TOP = 9, LEFT = 9;
// The value starts at LEFT + 20 because the label starts at LEFT + 4 and "Program to use  " takes
// 16 cells. Clipping drops the field's padding, so the result compares with the bare command.
std::string program_shown(const pc::TextScreen& s, int width = 32) {
    return std::string(qix::clip(text(s, TOP + 9, LEFT + 20, width)));
}

// What the ARC sample is expected to give: the common fixture set without its one file in a
// sub-directory.
std::map<std::string, std::string> fixture_files_flat() {
    auto files = testkit::fixture_files();
    files.erase("DOCS/NOTE.TXT");
    return files;
}

} // namespace

TEST_F(ConvertTest, ConvertsThroughTheWindowKeepingTheSubDirectory) {
    fixture("SAMPLE.LZH");
    p.opt.ZIP_NAME = "SAMPLE.LZH";
    console.type("NEW");
    console.keys({ENTER, ENTER, ENTER, 'Y', ' '});
    convert::CONVERTS(p);
    // Keys count from 0: N, E, W are 0 to 2, the three Enters 3 to 5, so key 6 is the Y that
    // answers the question.
    const pc::TextScreen& asked = console.before_key(6); // at "Is it correct?"
    EXPECT_EQ(text(asked, TOP, LEFT + 18, 17), " File Conversion ");
    EXPECT_EQ(text(asked, TOP + 1, LEFT + 3, 30), "Converting File  SAMPLE.LZH   ");
    EXPECT_EQ(text(asked, TOP + 3, LEFT + 5, 19), "Zip File Name  NEW ");
    EXPECT_EQ(text(asked, TOP + 7, LEFT + 5, 24), "PKZIP Options  PKZIP -m ");
    EXPECT_EQ(text(asked, TOP + 9, LEFT + 4, 22), "Program to use  LHA e ");
    EXPECT_EQ(text(asked, TOP + 11, LEFT + 4, 14), "Is it correct?");
    EXPECT_EQ(ziptest::attr(asked, TOP, LEFT), 0x1F);
    // The frame takes 13 rows by 54 columns, its shadow the 14th row and the 55th column.
    EXPECT_EQ(text(asked, TOP, LEFT, 1), "\xD5");
    EXPECT_EQ(text(asked, TOP + 12, LEFT + 53, 1), "\xBE");
    EXPECT_EQ(text(asked, TOP, LEFT + 54, 1), " ");
    EXPECT_EQ(text(asked, TOP + 1, LEFT + 54, 1), "\xDB");
    // The shadow is offset: it starts one row below the top edge and two columns in from the left,
    // so the cell at LEFT + 1 is still blank.
    EXPECT_EQ(text(asked, TOP + 13, LEFT + 1, 3), " \xDB\xDB");
    EXPECT_EQ(text(asked, TOP + 13, LEFT + 54, 2), "\xDB ");
    EXPECT_EQ(zip_files("WORK/NEW.ZIP"), testkit::fixture_files());
    EXPECT_TRUE(p.convert.CHECKED);
    EXPECT_EQ(p.convert.CONVERT_STATUS, 0);
    EXPECT_TRUE(p.opt.ZIP_NAME.blank());
    EXPECT_TRUE(p.opt.FILE_LIST.blank());
    EXPECT_FALSE(scratch_exists());            // emptied and removed
    EXPECT_EQ(p.convert.ZIP_FILE_NAME, "NEW"); // kept for the next call
    // Both programs had the terminal in one go: the zip program's output follows the unpack's.
    EXPECT_EQ(console.hand_overs(), 1);
}

TEST_F(ConvertTest, ProgramsOfTheConvertedDirectoryAreNeverRunInsteadOfTheTools) {
    fixture("SAMPLE.ARC");
    // Batch files named like the tools lie beside the archive. If the lookup took the converted
    // directory first, one of them would run and leave RAN.TXT in the root.
    for (const char* name : {"WORK/PKUNPAK.BAT", "WORK/PKZIP.BAT"})
        tree.file(name, "ECHO RAN > C:\\RAN.TXT\r\n");
    p.opt.ZIP_NAME = "SAMPLE.ARC";
    console.type("NEW");
    console.keys({ENTER, ENTER, ENTER, 'Y', ' '});
    convert::CONVERTS(p);
    EXPECT_FALSE(tree.exists("RAN.TXT"));
    EXPECT_TRUE(p.convert.CHECKED);
}

TEST_F(ConvertTest, EveryCancelEndsWithNineAndRunsNothing) {
    fixture("SAMPLE.ARC");
    fixture("SAMPLE.ARC", "ODD.XYZ");
    struct Case {
        const char* archive;
        std::vector<int> keys;
    } cases[] = {
        {"SAMPLE.ARC", {ESC}},                                // out of Zip File Name
        {"SAMPLE.ARC", {'A', ENTER, ESC, ESC}},               // back from Destination, then out
        {"SAMPLE.ARC", {'A', ENTER, ENTER, ENTER, ESC}},      // Esc at "Is it correct?"
        {"SAMPLE.ARC", {'A', ENTER, ENTER, ENTER, 'N', ESC}}, // Esc after the next offer
        {"ODD.XYZ", {'A', ENTER, ENTER, ENTER, 'n'}},         // the unknown extension declined
    };
    // CONVERTS leaves its status and the typed ZIP name behind, so both are reset for each case;
    // otherwise a 9 from the case before could pass for this one's result.
    for (const Case& c : cases) {
        p.opt.ZIP_NAME = c.archive;
        p.convert.CONVERT_STATUS = 0;
        p.convert.ZIP_FILE_NAME.clear();
        for (int k : c.keys) console.keys({k});
        convert::CONVERTS(p);
        EXPECT_EQ(p.convert.CONVERT_STATUS, 9) << c.archive << " " << c.keys.size();
        EXPECT_FALSE(p.convert.CHECKED);
        // No key left over means the cancel happened at the last key of the case and not at an
        // earlier prompt.
        EXPECT_EQ(console.keys_left(), 0);
        EXPECT_FALSE(scratch_exists());
        EXPECT_FALSE(tree.exists("WORK/A.ZIP"));
    }
}

// The ARC extension makes PKUNPAK the first offer. Each N moves on to the next entry that is not
// blank and wraps at the end of the table: index 1, then 4 (2 is blank), then 0, then 1 again.
TEST_F(ConvertTest, NOffersTheNextConfiguredProgramRoundAndRound) {
    fixture("SAMPLE.ARC");
    p.cfg.conv[2] = {}; // 3 blank
    p.cfg.conv[4] = {"UNPACK", "7Z"};
    p.opt.ZIP_NAME = "SAMPLE.ARC";
    console.keys({'A', ENTER, ENTER, ENTER, 'N', 'N', 'N', ESC});
    convert::CONVERTS(p);
    const char* offered[] = {"PKUNPAK -e", "UNPACK", "LHA e", "PKUNPAK -e"};
    // Keys 0 to 3 are the A and three Enters, so key 4 is the first N and key 7 the Esc; each
    // snapshot shows the offer that key answered.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(program_shown(console.before_key(4 + k)), offered[k]) << k;
    EXPECT_EQ(text(console.before_key(5), TOP + 11, LEFT + 20, 5), "(Y,N)");
}

TEST_F(ConvertTest, AnUnknownExtensionAsksAndNothingConfiguredNeverLoopsNorRuns) {
    fixture("SAMPLE.ARC", "ODD.XYZ");
    p.opt.ZIP_NAME = "ODD.XYZ";
    // The blank answers yes to the unknown extension, after which the first configured program is
    // offered; Esc then leaves.
    console.keys({'A', ENTER, ENTER, ENTER, ' ', ESC});
    convert::CONVERTS(p);
    // The question is longer than the field: it stands over the label, inside the frame.
    const auto row = [](std::string inside) {
        // 52 inside cells and the two frame bars make the window's 54 columns. Comparing the whole
        // row also catches remains of the longer question once the label is back.
        inside.resize(52, ' ');
        return "\xB3" + inside + "\xB3";
    };
    EXPECT_EQ(text(console.before_key(4), TOP + 9, LEFT, 54),
              row("   File extension not recognized. Continue?"));
    EXPECT_EQ(text(console.before_key(5), TOP + 9, LEFT, 54), row("   Program to use  LHA e"));
    EXPECT_EQ(ziptest::attr(console.before_key(5), TOP + 9, LEFT + 4), 0x1E);

    // With an empty table N has no next program to find, so a search that only stops at a filled
    // entry would hang here. Y has nothing to run and ends as a cancel, with status 9.
    p.cfg.conv = {};
    p.opt.ZIP_NAME = "ODD.XYZ";
    console.keys({'A', ENTER, ENTER, ENTER, ' ', 'N', 'N', 'Y'});
    convert::CONVERTS(p);
    EXPECT_EQ(p.convert.CONVERT_STATUS, 9);
    EXPECT_EQ(console.keys_left(), 0);
    EXPECT_TRUE(p.opt.FILE_LIST.blank());
}

TEST_F(ConvertTest, TheDestinationGetsItsBackslash) {
    fixture("SAMPLE.ARC");
    tree.dir("WORK/OUT");
    p.opt.ZIP_NAME = "SAMPLE.ARC";
    console.type("NEW");
    console.keys({ENTER});
    console.type("OUT");
    console.keys({ENTER, ENTER, 'Y', ' '});
    convert::CONVERTS(p);
    // The ZIP name is joined straight onto this path, so without the backslash OUT and NEW would
    // become OUTNEW in the parent directory.
    EXPECT_EQ(p.cfg.DESTPTH, "OUT\\");
    EXPECT_EQ(zip_files("WORK/OUT/NEW.ZIP"), fixture_files_flat());
    EXPECT_TRUE(p.convert.CHECKED);
}

TEST_F(ConvertTest, ADestinationThatIsNotThereIsNamedAndNothingRuns) {
    fixture("SAMPLE.ARC");
    p.opt.ZIP_NAME = "SAMPLE.ARC";
    console.type("NEW");
    console.keys({ENTER});
    console.type("NOWHERE");
    console.keys({ENTER, ENTER, 'Y', ' '});
    convert::CONVERTS(p);
    // The message shows the path with its backslash already added, so the existence check comes
    // after that step. The final blank in the queue dismisses it.
    EXPECT_EQ(messages(), std::vector<std::string>{"NOWHERE\\ DOES NOT EXIST"});
    EXPECT_EQ(console.keys_left(), 0);
    EXPECT_EQ(console.hand_overs(), 0);
    EXPECT_FALSE(p.convert.CHECKED);
    EXPECT_FALSE(scratch_exists());
}

// A ZIP name that is no DOS name (too long, a wildcard) is named as such, not taken for the
// archive being converted, and nothing runs.
TEST_F(ConvertTest, AZipNameThatIsNoDosNameIsSaidToBeSo) {
    fixture("SAMPLE.ARC");
    // SAMPLESAMPLE has 12 characters where a DOS base name allows 8; A*B contains a wildcard.
    for (const char* name : {"SAMPLESAMPLE", "A*B"}) {
        p.opt.ZIP_NAME = "SAMPLE.ARC";
        p.convert.ZIP_FILE_NAME.clear();
        console.type(name);
        console.keys({ENTER, ENTER, ENTER, 'Y', ' '});
        convert::CONVERTS(p);
        EXPECT_FALSE(p.convert.CHECKED) << name;
    }
    // One message for each pass, in order. The names carry .ZIP although it was not typed, so the
    // extension is added before the name is judged.
    EXPECT_EQ(messages(), (std::vector<std::string>{"SAMPLESAMPLE.ZIP: INVALID NAME",
                                                    "A*B.ZIP: INVALID NAME"}));
    EXPECT_EQ(console.keys_left(), 0);
    EXPECT_EQ(console.hand_overs(), 0);
    EXPECT_TRUE(tree.exists("WORK/SAMPLE.ARC"));
}

TEST_F(ConvertTest, AFailedUnpackIsNotZippedItsLeftoversGoAndItIsNotChecked) {
    damaged_fixture("SAMPLE.LZH");
    p.opt.ZIP_NAME = "SAMPLE.LZH";
    console.type("NEW");
    // One blank more than a successful conversion needs, because the failure message waits for a
    // key of its own.
    console.keys({ENTER, ENTER, ENTER, 'Y', ' ', ' '});
    convert::CONVERTS(p);
    EXPECT_FALSE(p.convert.CHECKED);
    EXPECT_EQ(p.convert.CONVERT_STATUS, 1);
    EXPECT_FALSE(tree.exists("WORK/NEW.ZIP"));
    EXPECT_FALSE(scratch_exists()); // the conversion's own: emptied, and gone with it
    // The message window says why, in the middle of the screen, before the last key.
    EXPECT_EQ(messages(), std::vector<std::string>{"UNPACK FAILED, NOT ZIPPED"});
    EXPECT_EQ(console.keys_left(), 0);
    EXPECT_TRUE(tree.exists("WORK/SAMPLE.LZH"));
}

TEST_F(ConvertTest, BatchFormAsksNothingAndNamesTheArchiveBeforeTheDot) {
    fixture("SAMPLE.LZH", "A.TGZ"); // not a tar: UNPACK still reads it
    p.cfg.OPT = "PKZIP -a";
    // Status 2 takes the batch form: no key is queued, the program comes from CONVERT_PROGRAM
    // instead of the extension, and A.TGZ yields A.ZIP.
    p.convert.CONVERT_STATUS = 2;
    p.convert.CONVERT_PROGRAM = "UNPACK";
    p.opt.ZIP_NAME = "A.TGZ";
    tree.dir("QIX/QIXTMP)(");
    convert::CONVERTS(p);
    // The -a set above is replaced, so the zip program moves the unpacked files whatever option
    // was configured before.
    EXPECT_EQ(p.cfg.OPT, "PKZIP -m");
    EXPECT_EQ(zip_files("WORK/A.ZIP"), testkit::fixture_files());
    EXPECT_TRUE(p.convert.CHECKED);
    // The 2 stays in place, so a following call would take the batch form again.
    EXPECT_EQ(p.convert.CONVERT_STATUS, 2);
    EXPECT_FALSE(scratch_exists()); // each conversion's own, gone with it
    EXPECT_TRUE(p.opt.ZIP_NAME.blank());
    EXPECT_EQ(console.keys_left(), 0);
}

TEST_F(ConvertTest, ANewArchiveThatWouldBeTheOldOneIsRefused) {
    // UNPACK set up for ZIP archives: SAMPLE.ZIP would be converted into itself.
    tree.file("SRC/a.txt", "alpha");
    archivers::Run zip({"zip", "-q", "-j", tree.path("WORK/SAMPLE.ZIP"), tree.path("SRC/a.txt")});
    ASSERT_EQ(archivers::run(zip).status, 0);
    // The full bytes are kept because a check for existence alone would not notice that the
    // archive had been rewritten.
    const std::string before = tree.read("WORK/SAMPLE.ZIP");
    p.cfg.conv[3] = {"UNPACK", "ZIP"};
    p.convert.CONVERT_STATUS = 2;
    p.convert.CONVERT_PROGRAM = "UNPACK";
    p.opt.ZIP_NAME = "SAMPLE.ZIP";
    // Even the batch form waits for a key when it has a refusal to show.
    console.keys({' '});
    convert::CONVERTS(p);
    EXPECT_FALSE(p.convert.CHECKED);
    EXPECT_EQ(messages(), std::vector<std::string>{"SAMPLE.ZIP: NEW ZIP IS THE ARCHIVE"});
    EXPECT_EQ(tree.read("WORK/SAMPLE.ZIP"), before);
}

// Three calls show the order: the first deletes the leftovers, nested ones included, and sets
// status 1; the second finds the directory empty but keeps it because of that 1; only with status
// 0 does the third remove it.
TEST_F(ConvertTest, TheCleanUpDeletesLeftoversAndKeepsTheDirectory) {
    tree.file("QIX/QIXTMP)(/LEFT.TXT", "x");
    tree.file("QIX/QIXTMP)(/SUB/DEEP.TXT", "y");
    const std::string scratch = "C:\\QIX\\QIXTMP)(";
    convert::CLEAN_UP(p, scratch);
    EXPECT_EQ(p.convert.CONVERT_STATUS, 1);
    EXPECT_TRUE(scratch_empty());
    convert::CLEAN_UP(p, scratch); // found empty: removed, once the status says nothing is pending
    EXPECT_TRUE(scratch_exists());
    p.convert.CONVERT_STATUS = 0;
    convert::CLEAN_UP(p, scratch);
    EXPECT_FALSE(scratch_exists());
}

// The zip program is given the mask *.*, and a host-style match would skip names that begin with a
// dot. The empty .keep must arrive too, and names are stored in upper case.
TEST_F(ConvertTest, DotFilesOfTheUnpackedTreeReachTheNewArchive) {
    tree.file("SRC/.profile", "settings");
    tree.file("SRC/notes/.keep", "");
    tree.file("SRC/A.TXT", "alpha");
    archivers::Run tar({"tar", "czf", tree.path("WORK/D.TGZ"), ".profile", "notes", "A.TXT"});
    // Running tar inside SRC makes the relative member names resolve there and keeps SRC out of
    // the stored paths.
    tar.cwd = tree.path("SRC");
    ASSERT_EQ(archivers::run(tar).status, 0);
    p.convert.CONVERT_STATUS = 2;
    p.convert.CONVERT_PROGRAM = "UNPACK";
    p.opt.ZIP_NAME = "D.TGZ";
    tree.dir("QIX/QIXTMP)(");
    convert::CONVERTS(p);
    EXPECT_TRUE(p.convert.CHECKED);
    EXPECT_EQ(zip_files("WORK/D.ZIP"),
              (std::map<std::string, std::string>{
                  {".PROFILE", "settings"}, {"NOTES/.KEEP", ""}, {"A.TXT", "alpha"}}));
}
