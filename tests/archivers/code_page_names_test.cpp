/*
 * Runs the archiver programs on archives whose member names are stored in different ways and
 * checks that the files on disk, the listings and the console output carry the right UTF-8 names.
 * A test makes its own Desk, puts an archive in C:\WORK, built from a member table or by zip or
 * PKZIP, and passes a program its DOS command tail. The outcome is then judged by exit status,
 * output text, or a full map of the directory taken by files_below. Most of the variety sits in
 * tables of cases run through parameterized tests, while the plain tests need several runs on one
 * Desk, where files left by one run set up the next.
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
    // A sorted map makes comparisons independent of the order in which the file system returns
    // entries. The iterator throws when the directory does not exist, so a run that made no OUT
    // fails the test instead of comparing as empty.
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
        const std::string rel = std::filesystem::relative(e.path(), dir).string();
        std::string bytes;
        if (e.is_regular_file()) {
            std::ifstream in(e.path(), std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        // Directories get a marker in place of bytes, so expected maps can require that a
        // directory was made. UsersCodePage also relies on the marker to skip directories when it
        // searches the listings.
        out[rel] = e.is_directory() ? "<dir>" : bytes;
    }
    return out;
}

// The tail is put directly before " NAMES OUT\", so it is either empty or starts with a space.
struct NamesCase {
    const char* what;
    std::vector<NamedMember> members;
    std::string tail;
    std::map<std::string, std::string> files; // below OUT
};

// Instantiated cases run under a prefixed suite name, Archives/HostNames, so the plain tests below
// can use the suite name HostNames with the ordinary test base.
class HostNames : public testing::TestWithParam<NamesCase> {};

TEST_P(HostNames, AreTheMembersUtf8Names) {
    const NamesCase& c = GetParam();
    Desk d;
    d.tree.file("work/NAMES.ZIP", testkit::named_archive(c.members));
    const auto out = d.pkunzip(c.tail + " NAMES OUT\\");
    EXPECT_EQ(out.status, 0) << out.output;
    // Comparing whole maps catches extra files as well as missing or misnamed ones.
    EXPECT_EQ(files_below(d.tree.path("work/OUT")), c.files) << c.what;
}

const std::string FLAGGED_PATH = "\xE6\x97\xA5\xE6\x9C\xAC/\xE8\xAA\xAD.txt"; // 日本/読.txt

// 0x0800 is bit 11 of a member's flags, which marks its name as UTF-8. In the last case the first
// Unicode Path field is made for the very name stored, so its "café €.txt" wins, with a euro sign
// that page 437 lacks. The second was made for "older name", so it is stale: the stored name is
// read as 437 instead, where 0x81 is ü. That literal is split because "\x81be" would otherwise be
// read as one hex escape.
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

// Only café.txt is there before the first run, so only that name can clash. The steps build on
// each other: refused at the question, kept by -n because the file is newer, then replaced by -f
// once it has been aged 3000 days and the member is the newer one.
TEST(HostNames, OverwriteRulesHoldAndAFailedMemberKeepsTheOldFile) {
    Desk d;
    d.tree.file("work/NAMES.ZIP", testkit::named_archive(testkit::code_page_members()));
    d.tree.file("work/OUT/café.txt", "mine");
    d.pkunzip(" NAMES OUT\\", "n\nn\nn\nn\n");
    EXPECT_EQ(d.tree.read("work/OUT/café.txt"), "mine");
    d.pkunzip(" -n NAMES OUT\\");
    EXPECT_EQ(d.tree.read("work/OUT/café.txt"), "mine"); // ours is newer
    d.age("work/OUT/café.txt", 3000);
    d.pkunzip(" -f NAMES OUT\\");
    EXPECT_EQ(d.tree.read("work/OUT/café.txt"), "coffee\n");

    // The member's data no longer matches its CRC.
    std::string damaged = testkit::named_archive(testkit::code_page_members());
    // The replacement has the same length, so sizes and offsets in the archive stay right and only
    // the CRC disagrees. This depends on the member being stored uncompressed: if "coffee" were
    // not found, replace would throw.
    damaged.replace(damaged.find("coffee"), 6, "toffee");
    d.tree.file("work/BAD.ZIP", damaged);
    d.tree.file("work/OUT/café.txt", "mine");
    // With -o no question is asked, so the old file can survive only because the damaged data
    // never took its place.
    EXPECT_NE(d.pkunzip(" -o BAD OUT\\").status, 0);
    EXPECT_EQ(d.tree.read("work/OUT/café.txt"), "mine");
    EXPECT_EQ(d.tree.read("work/OUT/über.txt"), "over\n");
    // Five is the number of members in the archive; a temporary file left by the failed extraction
    // would be a sixth entry.
    EXPECT_EQ(files_below(d.tree.path("work/OUT")).size(), 5u); // no work files left
}

// A new name typed at the question goes beside the old file; extracting without paths, the
// run takes a whole path typed there as its last part, for these names as for plain ones.
TEST(HostNames, ARenameAtTheQuestionKeepsTheOldFile) {
    Desk d;
    d.tree.file("work/NAMES.ZIP", testkit::named_archive(testkit::code_page_members()));
    d.tree.file("work/OUT/café.txt", "mine");
    // The answer r chooses renaming and the next line is the new name. No other member clashes in
    // this run, so no more answers are needed.
    EXPECT_EQ(d.pkunzip(" NAMES OUT\\", "r\nkept.txt\n").status, 0);
    EXPECT_EQ(d.tree.read("work/OUT/kept.txt"), "coffee\n");
    // One run asks of every name there, and reads all the answers there are.
    std::filesystem::remove(d.tree.path("work/OUT/PLAIN.TXT"));
    // The typed path points to the root of C:, yet the file must land in OUT as K.TXT. N then
    // refuses every later clash without asking again; PLAIN.TXT was removed just before, so it
    // does not clash and is still extracted.
    const auto out = d.pkunzip(" NAMES OUT\\", "r\n" + d.tree.path("K.TXT") + "\nN\n");
    EXPECT_EQ(out.status, 0) << out.output;
    EXPECT_EQ(d.tree.read("work/OUT/K.TXT"), "coffee\n");
    EXPECT_EQ(d.tree.read("work/OUT/café.txt"), "mine");
    EXPECT_EQ(d.tree.read("work/OUT/PLAIN.TXT"), "plain\n");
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
    // The question mark stands for the A, and é is matched as the single 437 byte 0x82, not as its
    // two UTF-8 bytes. Letter case does not matter.
    EXPECT_EQ(d.pkunzip(" -c UTF8 C?F\x82.*").output, "coffee\n");
}

// The tail follows the archive name directly, so it is empty or starts with a space. Entries in
// shown must match a complete name line, while those in left_out are searched as bare text, so a
// fragment such as "caf" is enough.
struct TechnicalCase {
    std::string tail;
    std::vector<std::string> shown; // entries' name lines
    std::vector<std::string> left_out;
};

class TechnicalListing : public testing::TestWithParam<TechnicalCase> {};

// zipinfo reads DOS's names its own way; the listing names each entry by its host name.
TEST_P(TechnicalListing, NamesTheChosenMembersByTheirHostNames) {
    const TechnicalCase& c = GetParam();
    Desk d;
    auto members = testkit::code_page_members();
    // The control character 0x07 must come out in caret form, ^G, and the 0x82 after it still as
    // é.
    members.push_back({"bell\x07\x82.txt", "ring\n"});
    d.tree.file("work/NAMES.ZIP", testkit::named_archive(members));
    const auto out = d.pkzip(" -vt NAMES" + c.tail);
    EXPECT_EQ(out.status, 0) << out.output;
    // Requiring the two-space indent and the blank lines around the name keeps a mention elsewhere
    // in the listing from passing.
    for (const std::string& name : c.shown)
        EXPECT_NE(out.output.find("\n\n  " + name + "\n\n"), std::string::npos) << out.output;
    for (const std::string& name : c.left_out)
        EXPECT_EQ(out.output.find(name), std::string::npos) << out.output;
}

// In the second case three members are shown and yet "entry #1:" must be absent: entries keep
// their number in the archive and are not counted afresh for the chosen ones. The upper-case
// patterns also have to find lower-case names, and 0xAB is ½ in page 437.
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
    // The "-" makes zip write the archive to its standard output, which is captured and then saved
    // as S.ZIP.
    archivers::Run zip({"zip", "-q", "-P", "pw", "-", "café.txt"});
    zip.cwd = d.tree.path("src");
    zip.capture = true;
    const archivers::Outcome piped = archivers::run(zip);
    ASSERT_EQ(piped.status, 0);
    d.tree.file("work/S.ZIP", piped.output);
    d.tree.file("work/OUT/café.txt", "mine");
    // The old encryption checks a password by one byte, which a wrong one passes once in 256
    // archives (zip's header is random): then the data fails its CRC instead.
    const int wrong = d.pkunzip(" -o -swrong S OUT\\").status;
    // 82 is the status when the check byte rejects the password, 2 when it passes by chance and
    // the CRC fails. The old file must survive either way.
    EXPECT_TRUE(wrong == 82 || wrong == 2) << wrong;
    EXPECT_EQ(d.tree.read("work/OUT/café.txt"), "mine");
    EXPECT_EQ(d.pkunzip(" -o -spw S OUT\\").status, 0);
    EXPECT_EQ(d.tree.read("work/OUT/café.txt"), "hidden\n");
}

// Both files match *.*, and so does NEW.ZIP in the same directory; the two expected lines also
// show that the archive did not take in itself.
TEST(Utf8Names, PkzipSetsTheFlagForNamesBeyondAscii) {
    Desk d;
    d.tree.file("work/café.txt", "coffee\n");
    d.tree.file("work/plain.txt", "plain\n");
    const auto out = d.pkzip(" NEW.ZIP *.*");
    ASSERT_EQ(out.status, 0) << out.output;
    // Python's zipfile serves as an independent reader. It decodes a name as UTF-8 only when the
    // flag is set and as page 437 otherwise, so a missing flag would garble the name too. Sorting
    // removes any dependence on the order in the archive.
    archivers::Run py({"python3", "-c",
                       "import sys, zipfile\n"
                       "for i in sorted(zipfile.ZipFile(sys.argv[1]).infolist(), key=lambda i: "
                       "i.filename):\n"
                       "    print(i.filename, i.flag_bits & 0x800)\n",
                       d.tree.path("work/NEW.ZIP")});
    py.capture = true;
    // 2048 is 0x800, the UTF-8 flag; the ASCII name must be left without it.
    EXPECT_EQ(archivers::run(py).output, "café.txt 2048\nplain.txt 0\n");
    EXPECT_TRUE(d.tests_good("NEW.ZIP"));
}

// An archive with both kinds of name: DOS's code page 437, UTF-8 by the flag in a directory,
// and plain ASCII, one of them in a directory too.
std::string mixed_archive() {
    // The order of members matters: the console and printer tests expect the contents in exactly
    // this sequence.
    return testkit::named_archive({{"caf\x82.txt", "coffee\n"},
                                   {"PLAIN.TXT", "plain\n"},
                                   {"naïve/файл.txt", "file\n", 0x0800},
                                   {"sub/b.txt", "beta\n"}});
}

// File names are appended to dir as they are, so dir must be empty or end with a slash.
struct FormCase {
    const char* what;
    std::string tail;
    std::string dir;                                        // below C:\WORK, where files land
    std::map<std::string, std::pair<std::string, int>> had; // below it: bytes, age in days
    std::map<std::string, std::string> files;               // below it, afterwards
};

class ExtractionForms : public testing::TestWithParam<FormCase> {};

TEST_P(ExtractionForms, TakeEveryMemberWhateverItsName) {
    const FormCase& c = GetParam();
    Desk d;
    d.tree.file("work/MIX.ZIP", mixed_archive());
    const std::string dir = "work/" + c.dir;
    for (const auto& [name, had] : c.had) {
        d.tree.file(dir + name, had.first);
        // Ageing has to come after the write, which sets the file's time to now.
        d.age(dir + name, had.second);
    }
    const auto out = d.pkunzip(c.tail);
    EXPECT_EQ(out.status, 0) << c.what << "\n" << out.output;
    auto files = files_below(d.tree.path(dir));
    // When dir is empty the archive lies among the extracted files and must not count. For OUT/
    // the erase does nothing.
    files.erase("MIX.ZIP");
    EXPECT_EQ(files, c.files) << c.what << "\n" << out.output;
}

// What extraction without -d leaves: stored directories are dropped, so naïve/файл.txt lands as
// файл.txt and no "<dir>" entry appears.
const std::map<std::string, std::string> ALL_FOUR = {{"café.txt", "coffee\n"},
                                                     {"PLAIN.TXT", "plain\n"},
                                                     {"файл.txt", "file\n"},
                                                     {"b.txt", "beta\n"}};

// No answers are supplied, so these forms must finish without needing one. An age of 0 makes a
// file newer than its member and 3000 days makes it older: with -n the fresh café.txt stays and
// the old файл.txt is replaced. With -f, café.txt and b.txt are not there beforehand and so must
// not appear.
INSTANTIATE_TEST_SUITE_P(
    Mixed, ExtractionForms,
    testing::Values(FormCase{"no destination: the current directory", " MIX", "", {}, ALL_FOUR},
                    FormCase{"the current directory by its name", " MIX .", "", {}, ALL_FOUR},
                    FormCase{"a relative destination", " MIX OUT\\", "OUT/", {}, ALL_FOUR},
                    FormCase{"a DOS path", " MIX C:\\WORK\\OUT\\", "OUT/", {}, ALL_FOUR},
                    FormCase{"-d: the stored paths",
                             " -d MIX OUT\\",
                             "OUT/",
                             {},
                             {{"café.txt", "coffee\n"},
                              {"PLAIN.TXT", "plain\n"},
                              {"naïve", "<dir>"},
                              {"naïve/файл.txt", "file\n"},
                              {"sub", "<dir>"},
                              {"sub/b.txt", "beta\n"}}},
                    FormCase{"-o replaces both kinds",
                             " -o MIX",
                             "",
                             {{"café.txt", {"mine", 0}}, {"PLAIN.TXT", {"mine", 0}}},
                             ALL_FOUR},
                    FormCase{"-n replaces only older files and adds the rest",
                             " -n MIX",
                             "",
                             {{"café.txt", {"mine", 0}}, {"файл.txt", {"old", 3000}}},
                             {{"café.txt", "mine"},
                              {"PLAIN.TXT", "plain\n"},
                              {"файл.txt", "file\n"},
                              {"b.txt", "beta\n"}}},
                    FormCase{"-f freshens only the files there",
                             " -f MIX",
                             "",
                             {{"файл.txt", {"old", 3000}}, {"PLAIN.TXT", {"mine", 0}}},
                             {{"файл.txt", "file\n"}, {"PLAIN.TXT", "mine"}}}));

TEST(ExtractionForms, ConsolePrinterAndTestTakeEveryMember) {
    Desk d;
    d.tree.file("work/MIX.ZIP", mixed_archive());
    EXPECT_EQ(d.pkunzip(" -c MIX").output, "coffee\nplain\nfile\nbeta\n");
    // The first name is файл in UTF-8 bytes, since page 437 has no Cyrillic letters. It is found
    // without its directory, and the output follows the order of the archive, not of the command
    // line.
    EXPECT_EQ(d.pkunzip(" -c MIX \xD1\x84\xD0\xB0\xD0\xB9\xD0\xBB.TXT CAF\x82.TXT").output,
              "coffee\nfile\n");
    d.tree.file("lp", "#!/bin/sh\ncat \"$1\" >> " + d.tree.path("printed") + "\n");
    chmod(d.tree.path("lp").c_str(), 0755);
    const auto printed = d.run("PKUNZIP.EXE", " -pa MIX", "", {{"QIX_LP", d.tree.path("lp")}});
    EXPECT_EQ(printed.status, 0) << printed.output;
    // Each member is followed by a form feed, including the last.
    EXPECT_EQ(d.tree.read("printed"), "coffee\n\fplain\n\ffile\n\fbeta\n\f");
    const auto tested = d.pkunzip(" -t MIX");
    EXPECT_EQ(tested.status, 0) << tested.output;
    for (const char* name : {"café.txt", "naïve/файл.txt", "PLAIN.TXT", "sub/b.txt"})
        EXPECT_NE(tested.output.find(std::string(name) + " "), std::string::npos) << name << "\n"
                                                                                  << tested.output;
    EXPECT_NE(tested.output.find("No errors detected in compressed data of MIX.ZIP"),
              std::string::npos)
        << tested.output;
    // Console output, printing and testing must not leave extracted or temporary files behind.
    EXPECT_EQ(files_below(d.tree.path("work")).size(), 1u) << "nothing but the archive";
}

// The names in files serve twice: as paths below OUT and as text that both programs' listings must
// contain.
struct CodePageCase {
    const char* what;
    std::string setting; // QIX_CODEPAGE
    std::vector<NamedMember> members;
    std::map<std::string, std::string> files; // below OUT, with -d
};

class UsersCodePage : public testing::TestWithParam<CodePageCase> {};

TEST_P(UsersCodePage, NamesTheFilesInUtf8) {
    const CodePageCase& c = GetParam();
    Desk d;
    d.tree.file("work/DOS.ZIP", testkit::named_archive(c.members));
    const auto out = d.run("PKUNZIP.EXE", " -d DOS OUT\\", "", {{"QIX_CODEPAGE", c.setting}});
    EXPECT_EQ(out.status, 0) << c.what << "\n" << out.output;
    EXPECT_EQ(files_below(d.tree.path("work/OUT")), c.files) << c.what << "\n" << out.output;
    // The listings read the names the same way.
    for (const char* program : {"PKUNZIP.EXE", "PKZIP.EXE"}) {
        const auto listed = d.run(program, " -v DOS", "", {{"QIX_CODEPAGE", c.setting}});
        for (const auto& [name, bytes] : c.files) {
            // Directories exist here only through the paths of their files, so the listings have
            // no entry to look for.
            if (bytes == "<dir>") continue;
            EXPECT_NE(listed.output.find(name), std::string::npos)
                << c.what << " " << program << "\n"
                << listed.output;
        }
    }
}

// In page 850 the bytes 0xC7 and 0xB5 are Ã and Á, where 437 has box-drawing characters. In page
// 932 表 is the pair 0x95 0x5C, whose second byte equals a backslash and must not split the path.
// "BAD\x81" ends in a lead byte without its partner, which makes it invalid in 932, so it falls
// back to 437 and gives ü.
INSTANTIATE_TEST_SUITE_P(
    DosArchives, UsersCodePage,
    testing::Values(CodePageCase{"437, the default",
                                 "",
                                 {{"caf\x82 \xAB.txt", "coffee\n"}},
                                 {{"café ½.txt", "coffee\n"}}},
                    CodePageCase{"850, Western European: letters 437 draws as boxes",
                                 "850",
                                 {{"S\xC7O \xB5RVORE.TXT", "tree\n"}, {"caf\x82.txt", "coffee\n"}},
                                 {{"SÃO ÁRVORE.TXT", "tree\n"}, {"café.txt", "coffee\n"}}},
                    CodePageCase{"866, Russian",
                                 "866",
                                 {{"\x8E\x92\x97\x85\x92.TXT", "report\n"}},
                                 {{"ОТЧЕТ.TXT", "report\n"}}},
                    CodePageCase{"866 by its iconv name",
                                 "cp866",
                                 {{"\x8E\x92\x97\x85\x92.TXT", "report\n"}},
                                 {{"ОТЧЕТ.TXT", "report\n"}}},
                    CodePageCase{
                        "932, Japanese: two bytes a character, the second may be a backslash",
                        "932",
                        {{"\x93\xFA\x96\x7B/\x95\x5C.TXT", "table\n"}},
                        {{"日本", "<dir>"}, {"日本/表.TXT", "table\n"}}},
                    CodePageCase{"a name not valid in the page is read as 437; bit 11 stays UTF-8",
                                 "932",
                                 {{"BAD\x81", "cut\n"}, {"café.txt", "coffee\n", 0x0800}},
                                 {{"BADü", "cut\n"}, {"café.txt", "coffee\n"}}},
                    CodePageCase{"a page iconv does not know is 437",
                                 "no such page",
                                 {{"caf\x82.txt", "coffee\n"}},
                                 {{"café.txt", "coffee\n"}}}));

// Data past what the copy reads in one piece goes from file to file in the kernel: a large
// member named beyond ASCII, deflated by zip, comes out whole beside a small one.
TEST(ExtractionForms, ALargeMemberIsCopiedWhole) {
    Desk d;
    std::string big;
    // A fixed sequence gives the same 3 MiB, 3145728 bytes, on every run; unsigned arithmetic
    // wraps by definition. Bits 16 to 23 are taken because the low bits of such a generator repeat
    // quickly. The first state, 1, gives byte 0, and the second, 0x41C67EA6, gives 0xC6.
    for (std::uint32_t x = 1; big.size() < 3 * 1024 * 1024; x = x * 1103515245 + 12345)
        big += static_cast<char>(x >> 16);
    d.tree.file("src/grand café.bin", big);
    d.tree.file("src/petit.txt", "small\n");
    archivers::Run zip({"zip", "-q", d.tree.path("work/BIG.ZIP"), "grand café.bin", "petit.txt"});
    zip.cwd = d.tree.path("src");
    ASSERT_EQ(archivers::run(zip).status, 0);
    const auto out = d.pkunzip(" BIG OUT\\");
    EXPECT_EQ(out.status, 0) << out.output;
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both 3 MiB strings.
    EXPECT_TRUE(d.tree.read("work/OUT/grand café.bin") == big);
    EXPECT_EQ(d.tree.read("work/OUT/petit.txt"), "small\n");
    // Exactly the two members: no partial or temporary copy of the large one may remain.
    EXPECT_EQ(files_below(d.tree.path("work/OUT")).size(), 2u);
}

} // namespace
