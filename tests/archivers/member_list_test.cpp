/*
 * Pins the tab-separated text a MemberList builds, a kind letter first on each entry's line and an
 * END line last, and how write puts it in the file named by QIX_MEMBER_LIST.
 */
#include "archivers/common/member_list.h"
#include "tests/testkit/temp_tree.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

using archivers::MemberList;

TEST(MemberList, OneLinePerEntryInOrderAndTheEndSaysWhetherTheArchiveWasReadWhole) {
    MemberList list;
    list.file("DOCS/README.TXT", 1234, 0x0000beefu);
    // Without a CRC the column holds a dash; a CRC of 0 prints as 00000000, so unknown and zero
    // stay apart.
    list.file("CUT.BIN", 10, std::nullopt);
    list.directory("EMPTY");
    list.link("link.txt", "ODD.TXT");
    list.other("dev/null");
    EXPECT_EQ(list.text(true), "F\t1234\t0000beef\tDOCS/README.TXT\n"
                               "F\t10\t-\tCUT.BIN\n"
                               "D\t-\t-\tEMPTY\n"
                               "L\t-\t-\tlink.txt\tODD.TXT\n"
                               "O\t-\t-\tdev/null\n"
                               "END\twhole\n");
    EXPECT_EQ(MemberList().text(false), "END\tcut\n");
}

TEST(MemberList, ControlCharactersInNamesAndTargetsCannotSplitALine) {
    MemberList list;
    // Tab, newline, ESC and BEL each become one underscore, so a name cannot add a field or a
    // line.
    list.file("a\tb\nc\x1b]0;x\x07", 1, 0);
    list.link("l\r", "t\tu");
    EXPECT_EQ(list.text(true), "F\t1\t00000000\ta_b_c_]0;x_\n"
                               "L\t-\t-\tl_\tt_u\n"
                               "END\twhole\n");
}

TEST(MemberList, IsWrittenWholeToTheNamedFileOnlyWhenOneIsNamed) {
    testkit::TempTree tree;
    const std::string to = tree.path("list.txt");
    tree.file("list.txt", "an older list\n");
    MemberList list;
    list.directory("D");

    ::unsetenv("QIX_MEMBER_LIST");
    // With no file named, write leaves the older list alone and still reports success.
    EXPECT_TRUE(list.write(true));
    EXPECT_EQ(tree.read("list.txt"), "an older list\n");

    ::setenv("QIX_MEMBER_LIST", to.c_str(), 1);
    // The argument tells of the archive, the result of the writing: a cut archive's list is still
    // written with success.
    EXPECT_TRUE(list.write(false));
    EXPECT_EQ(tree.read("list.txt"), "D\t-\t-\tD\nEND\tcut\n");
    // Nothing but the list itself is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tree.root()),
                            std::filesystem::directory_iterator()),
              1);

    ::setenv("QIX_MEMBER_LIST", tree.path("no/such/dir/list.txt").c_str(), 1);
    EXPECT_FALSE(list.write(true));
    ::unsetenv("QIX_MEMBER_LIST");
}
