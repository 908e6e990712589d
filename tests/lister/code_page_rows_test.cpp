#include "pc/key_codes.h"
#include "tests/lister/lister_world.h"
#include "tests/testkit/named_archives.h"

#include <cstdlib>
#include <thread>

namespace {

using namespace listertest;
using testkit::NamedMember;

struct RowsCase {
    const char* what;
    std::vector<NamedMember> members;
    std::vector<std::string> rows; // name, extension and path cells of each list row
};

class CodePageRows : public ListerTest, public testing::WithParamInterface<RowsCase> {};

TEST_P(CodePageRows, DrawTheNamesInCodePageCells) {
    tree.file("WORK/NAMES.ZIP", testkit::named_archive(GetParam().members));
    EXPECT_FALSE(list({}, "NAMES.ZIP"));
    const pc::TextScreen& s = last_screen();
    for (std::size_t r = 0; r < GetParam().rows.size(); ++r) {
        const int row = list_row(static_cast<int>(r) + 1);
        // The three columns are joined with bars, blanks included, so one comparison also catches
        // text that spills out of its column.
        EXPECT_EQ(text(s, row, 6, 8) + "|" + text(s, row, 15, 3) + "|" + text(s, row, 62, 8),
                  GetParam().rows[r])
            << GetParam().what << " row " << r + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Archives, CodePageRows,
    testing::Values(
        RowsCase{"code page 437 bytes as they are",
                 testkit::code_page_members(),
                 {"caf\x82    |txt|        ",
                  "\x81"
                  "ber    |txt|        ",
                  "\xAB cup   |txt|        ", "box\xB4    |txt|        ", "PLAIN   |TXT|        "}},
        RowsCase{"UTF-8 by the flag, a character the code page lacks as its stand-in",
                 {{"café.txt", "coffee\n", 0x0800},
                  {"\xE6\x97\xA5\xE6\x9C\xAC/\xE8\xAA\xAD.txt", "read\n", 0x0800}},
                 {"caf\x82    |txt|        ", "?       |txt|?\?/     "}},
        RowsCase{"UTF-8 from a host that did not say so",
                 {{"café.txt", "coffee\n"}, {"naïve/файл.txt", "file\n"}},
                 {"caf\x82    |txt|        ", "????    |txt|na\x8Bve/  "}},
        RowsCase{"the Unicode Path field, when it stands for the stored name",
                 {{"caf\x82 E.txt", "coffee\n", 0,
                   testkit::unicode_path_field("café €.txt", "caf\x82 E.txt")},
                  {"\x81"
                   "ber.txt",
                   "over\n", 0, testkit::unicode_path_field("renamed.txt", "older name")}},
                 {"caf\x82 ?  |txt|        ", "\x81"
                                              "ber    |txt|        "}}));

// Names a Russian DOS stored, read in the code page the user names: each character code page
// 437 lacks is its stand-in on the screen, and the pick names the member as it is stored.
TEST_F(ListerTest, TheUsersCodePageReadsNamesStoredWithoutTheFlag) {
    tree.file("WORK/NAMES.ZIP", testkit::named_archive({{"\x8E\x92\x97\x85\x92.TXT", "report\n"},
                                                        {"caf\x82.txt", "x"}}));
    ::setenv("QIX_CODEPAGE", "866", 1);
    // The setting is read once by each thread, so a thread of its own reads it now.
    bool ended = false;
    std::thread([&] { ended = list({pc::key::ENTER}, "NAMES.ZIP"); }).join();
    ::unsetenv("QIX_CODEPAGE");
    ASSERT_TRUE(ended);
    const pc::TextScreen& s = before(0);
    EXPECT_EQ(text(s, list_row(1), 6, 8) + "|" + text(s, list_row(1), 15, 3), "?????   |TXT");
    // 866 reads 0x82 as a Cyrillic letter, which code page 437 lacks too.
    EXPECT_EQ(text(s, list_row(2), 6, 8), "caf?    ");
    EXPECT_EQ(p.opt.PICKED_FILES.str(), " @C:\\TMP\\QIXTMP1.BAT");
    EXPECT_EQ(tree.read("TMP/QIXTMP1.BAT"), "\x8E\x92\x97\x85\x92.TXT\r\n");
}

} // namespace
