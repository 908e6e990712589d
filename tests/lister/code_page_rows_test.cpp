#include "tests/lister/lister_world.h"
#include "tests/testkit/named_archives.h"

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

} // namespace
