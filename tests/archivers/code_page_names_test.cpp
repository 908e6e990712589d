/*
 * Checks that members with names beyond ASCII come out under their UTF-8 names, whether the
 * archive stores them in code page 437, as flagged UTF-8 or with a Unicode Path field. The tests
 * put an archive into a fresh Desk, run PKUNZIP or PKZIP there and compare the exit status, the
 * output or the files left in the tree. The archives are built in memory from lists of members,
 * except that the host's zip makes the encrypted one and PKZIP makes the one that Python's zipfile
 * reads back.
 */
#include "tests/archivers/archiver_run.h"
#include "tests/testkit/named_archives.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using archiver_tests::Desk;
using testkit::NamedMember;

namespace {

// Every name below a directory, "/" separated, with each file's bytes.
std::map<std::string, std::string> files_below(const std::string& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
        // Keys are relative to dir, so they can be compared with fixed names wherever the
        // temporary tree lies.
        const std::string rel = std::filesystem::relative(e.path(), dir).string();
        std::string bytes;
        if (e.is_regular_file()) {
            std::ifstream in(e.path(), std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        // A directory has no bytes of its own; the mark tells it from an empty file and makes an
        // unexpected directory show up in the comparison.
        out[rel] = e.is_directory() ? "<dir>" : bytes;
    }
    return out;
}

// One archive, the switches it is unpacked with, and the exact contents expected afterwards.
struct NamesCase {
    const char* what;
    std::vector<NamedMember> members;
    // Put in front of " NAMES OUT\", so it is either empty or starts with a blank, as " -d" does.
    std::string tail;
    std::map<std::string, std::string> files; // below OUT
};

// The parameterised test runs under the prefix Archives/, apart from the plain HostNames tests
// further down.
class HostNames : public testing::TestWithParam<NamesCase> {};

TEST_P(HostNames, AreTheMembersUtf8Names) {
    const NamesCase& c = GetParam();
    Desk d;
    d.tree.file("work/NAMES.ZIP", testkit::named_archive(c.members));
    const auto out = d.pkunzip(c.tail + " NAMES OUT\\");
    EXPECT_EQ(out.status, 0) << out.output;
    // The maps must be equal, so a surplus file or a second spelling of a name fails as surely as
    // a missing one.
    EXPECT_EQ(files_below(d.tree.path("work/OUT")), c.files) << c.what;
}

const std::string FLAGGED_PATH = "\xE6\x97\xA5\xE6\x9C\xAC/\xE8\xAA\xAD.txt"; // 日本/読.txt

// In the third case the first Unicode Path field is made for the very name stored, so its name
// with the euro sign wins. The second field is made for "older name", which is not what the member
// is called, so it is ignored and the stored \x81 is read as ü. That literal is split after \x81
// because b and e are hexadecimal digits and would be taken into the escape.
INSTANTIATE_TEST_SUITE_P(
    Archives, HostNames,
    testing::Values(
        NamesCase{"code page 437 names",
                  testkit::code_page_members(),
                  "",
                  {{"café.txt", "coffee\n"},
                   {"über.txt", "over\n"},
                   {"½ cup.txt", "half\n"},
                   {"box┤.txt", "frame\n"},
                   {"PLAIN.TXT", "plain\n"}}},
        NamesCase{"UTF-8 names by the flag, paths made under their names",
                  {{"café.txt", "coffee\n", 0x0800}, {FLAGGED_PATH, "read\n", 0x0800}},
                  " -d",
                  {{"café.txt", "coffee\n"}, {"日本", "<dir>"}, {"日本/読.txt", "read\n"}}},
        NamesCase{"the Unicode Path field, when it stands for the stored name",
                  {{"caf\x82 E.txt", "coffee\n", 0,
                    testkit::unicode_path_field("café €.txt", "caf\x82 E.txt")},
                   {"\x81"
                    "ber.txt",
                    "over\n", 0, testkit::unicode_path_field("renamed.txt", "older name")}},
                  "",
                  {{"café €.txt", "coffee\n"}, {"über.txt", "over\n"}}}));

TEST(HostNames, OverwriteRulesHoldAndAFailedMemberKeepsTheOldFile) {
    Desk d;
    d.tree.file("work/NAMES.ZIP", testkit::named_archive(testkit::code_page_members()));
    d.tree.file("work/OUT/café.txt", "mine");
    // Only café.txt is there before this run, and "n" must leave it alone.
    d.pkunzip(" NAMES OUT\\", "n\nn\nn\nn\n");
    EXPECT_EQ(d.tree.read("work/OUT/café.txt"), "mine");
    d.pkunzip(" -n NAMES OUT\\");
    EXPECT_EQ(d.tree.read("work/OUT/café.txt"), "mine"); // ours is newer
    // Dated 3000 days back, the file is now older than the member, so -f may replace it.
    d.age("work/OUT/café.txt", 3000);
    d.pkunzip(" -f NAMES OUT\\");
    EXPECT_EQ(d.tree.read("work/OUT/café.txt"), "coffee\n");

    // The member's data no longer matches its CRC.
    std::string damaged = testkit::named_archive(testkit::code_page_members());
    // The new word has the same length, so sizes and offsets still hold and only the CRC
    // disagrees. The search finds the data and not a name, as no member is called coffee.
    damaged.replace(damaged.find("coffee"), 6, "toffee");
    d.tree.file("work/BAD.ZIP", damaged);
    d.tree.file("work/OUT/café.txt", "mine");
    EXPECT_NE(d.pkunzip(" -o BAD OUT\\").status, 0);
    EXPECT_EQ(d.tree.read("work/OUT/café.txt"), "mine");
    EXPECT_EQ(d.tree.read("work/OUT/über.txt"), "over\n");
    EXPECT_EQ(files_below(d.tree.path("work/OUT")).size(), 5u); // no work files left
}

// A new name typed at the question goes beside the old file, or wherever a whole path leads.
TEST(HostNames, ARenameAtTheQuestionKeepsTheOldFile) {
    Desk d;
    d.tree.file("work/NAMES.ZIP", testkit::named_archive(testkit::code_page_members()));
    d.tree.file("work/OUT/café.txt", "mine");
    EXPECT_EQ(d.pkunzip(" NAMES OUT\\", "r\nkept.txt\n").status, 0);
    EXPECT_EQ(d.tree.read("work/OUT/kept.txt"), "coffee\n");
    // unzip asks of the plain name it extracts itself, and reads all the answers there are.
    std::filesystem::remove(d.tree.path("work/OUT/PLAIN.TXT"));
    // The typed name is a whole host path to the tree's root, so it must not be joined to OUT.
    EXPECT_EQ(d.pkunzip(" NAMES OUT\\", "r\n" + d.tree.path("K.TXT") + "\n").status, 0);
    EXPECT_EQ(d.tree.read("K.TXT"), "coffee\n");
    EXPECT_EQ(d.tree.read("work/OUT/café.txt"), "mine");
}

TEST(HostNames, ListingsConsoleAndTestsFindTheMembers) {
    Desk d;
    d.tree.file("work/NAMES.ZIP", testkit::named_archive(testkit::code_page_members()));
    const auto listed = d.pkunzip(" -v NAMES");
    EXPECT_NE(listed.output.find("½ cup.txt"), std::string::npos) << listed.output;
    EXPECT_NE(listed.output.find("box┤.txt"), std::string::npos) << listed.output;
    // The DOS command line names members in code page 437, as they are stored.
    EXPECT_EQ(d.pkunzip(" -c NAMES CAF\x82.TXT").output, "coffee\n");
    EXPECT_EQ(d.pkunzip(" -t NAMES CAF\x82.TXT PLAIN.TXT").status, 0);
    // A name stored as UTF-8 is found by its code page 437 form too.
    d.tree.file("work/UTF8.ZIP", testkit::named_archive({{"café.txt", "coffee\n", 0x0800}}));
    EXPECT_EQ(d.pkunzip(" -c UTF8 CAF\x82.TXT").output, "coffee\n");
    // In the pattern é is the single byte \x82, although this member stores it as two UTF-8 bytes.
    EXPECT_EQ(d.pkunzip(" -c UTF8 C?F\x82.*").output, "coffee\n");
}

struct TechnicalCase {
    // The member patterns that follow the archive name; empty lists every member.
    std::string tail;
    std::vector<std::string> shown; // entries' name lines
    // Looked for anywhere in the output, so parts of names and headings such as "entry #2:" will
    // do.
    std::vector<std::string> left_out;
};

class TechnicalListing : public testing::TestWithParam<TechnicalCase> {};

// zipinfo reads DOS's names its own way; the listing names each entry by its host name.
TEST_P(TechnicalListing, NamesTheChosenMembersByTheirHostNames) {
    const TechnicalCase& c = GetParam();
    Desk d;
    auto members = testkit::code_page_members();
    // \x07 is a control character and \x82 is é, so the listing should show this member as
    // bell^Gé.txt.
    members.push_back({"bell\x07\x82.txt", "ring\n"});
    d.tree.file("work/NAMES.ZIP", testkit::named_archive(members));
    const auto out = d.pkzip(" -vt NAMES" + c.tail);
    EXPECT_EQ(out.status, 0) << out.output;
    // The blank lines around the name make this a match of the whole name line, not of a piece of
    // a longer one.
    for (const std::string& name : c.shown)
        EXPECT_NE(out.output.find("\n\n  " + name + "\n\n"), std::string::npos) << out.output;
    for (const std::string& name : c.left_out)
        EXPECT_EQ(out.output.find(name), std::string::npos) << out.output;
}

// Entries keep their numbers from the archive: the second case leaves out café.txt, the first
// member, and therefore expects no "entry #1:". There \xAB is the code page 437 byte for ½, and
// BELL*.* has to match a name stored in small letters.
INSTANTIATE_TEST_SUITE_P(
    Members, TechnicalListing,
    testing::Values(
        TechnicalCase{" CAF\x82.TXT", {"café.txt"}, {"ber.txt", "PLAIN.TXT", "entry #2:"}},
        TechnicalCase{" PLAIN.TXT BELL*.* \xAB*.*",
                      {"½ cup.txt", "PLAIN.TXT", "bell^Gé.txt"},
                      {"caf", "box", "entry #1:"}},
        TechnicalCase{"", {"café.txt", "über.txt", "box┤.txt", "PLAIN.TXT", "bell^Gé.txt"}, {}}));

// Written to a pipe, the member is streamed: its sizes and CRC follow its data, and its
// password check byte comes from its time.
TEST(HostNames, AStreamedEncryptedMemberNeedsItsPassword) {
    Desk d;
    d.tree.file("src/café.txt", "hidden\n");
    // The "-" sends the archive to standard output, which cannot be rewound to fill in the
    // member's header.
    archivers::Run zip({"zip", "-q", "-P", "pw", "-", "café.txt"});
    zip.cwd = d.tree.path("src");
    zip.capture = true;
    const archivers::Outcome piped = archivers::run(zip);
    ASSERT_EQ(piped.status, 0);
    d.tree.file("work/S.ZIP", piped.output);
    d.tree.file("work/OUT/café.txt", "mine");
    EXPECT_EQ(d.pkunzip(" -o -swrong S OUT\\").status, 82);
    EXPECT_EQ(d.tree.read("work/OUT/café.txt"), "mine");
    EXPECT_EQ(d.pkunzip(" -o -spw S OUT\\").status, 0);
    EXPECT_EQ(d.tree.read("work/OUT/café.txt"), "hidden\n");
}

TEST(Utf8Names, PkzipSetsTheFlagForNamesBeyondAscii) {
    Desk d;
    d.tree.file("work/café.txt", "coffee\n");
    d.tree.file("work/plain.txt", "plain\n");
    const auto out = d.pkzip(" NEW.ZIP *.*");
    ASSERT_EQ(out.status, 0) << out.output;
    // Bit 0x800, shown as 2048, marks a UTF-8 name; a plain ASCII name must do without it. Sorting
    // makes the result independent of the order in which PKZIP added the files.
    archivers::Run py({"python3", "-c",
                       "import sys, zipfile\n"
                       "for i in sorted(zipfile.ZipFile(sys.argv[1]).infolist(), key=lambda i: "
                       "i.filename):\n"
                       "    print(i.filename, i.flag_bits & 0x800)\n",
                       d.tree.path("work/NEW.ZIP")});
    py.capture = true;
    EXPECT_EQ(archivers::run(py).output, "café.txt 2048\nplain.txt 0\n");
    EXPECT_TRUE(d.tests_good("NEW.ZIP"));
}

} // namespace
