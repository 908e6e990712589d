/*
 * Checks the two-way mapping between the host names of one directory and the DOS 8.3 names shown
 * for them. Each parameterised case builds a DirNames from a whole listing, since an alias depends
 * on its neighbours, and looks one name up in both directions. The plain tests cover what a single
 * pair can't show: longer numbers, independence from the reading order, stability over a rebuild
 * and uniqueness in a large directory. The last test checks the rule for valid names by itself.
 */
#include "dos/dir_names.h"
#include "dos/dos_name.h"

#include <gtest/gtest.h>

namespace {

// The name looked up must be part of the listing, since only listed names get a DOS name.
struct NameCase {
    std::vector<std::string> listing;
    std::string host;
    std::string dos;
};

class AliasCases : public testing::TestWithParam<NameCase> {};

TEST_P(AliasCases, HostNameShowsAsDosName) {
    const dos::DirNames names(GetParam().listing);
    const std::string* shown = names.dos_of(GetParam().host);
    // ASSERT ends the case on a null pointer, before the next line dereferences it.
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(*shown, GetParam().dos);
    // The way back must give the exact host spelling: with readme, README and ReadMe in one
    // listing, README~2 leads to readme and to neither twin.
    EXPECT_EQ(*names.host_of(GetParam().dos), GetParam().host);
}

// A worked alias: foo.tar.gz loses its inner dot, keeps six characters of the base, FOOTAR, and
// takes ~1 and the last extension, GZ. Spaces and leading dots drop out, while a plus or equals
// sign becomes an underscore. A name with nothing left, like three dots, gets an underscore as its
// base. A multi-byte character counts as one, so six UTF-8 bytes for two characters give two
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Names, AliasCases,
    testing::Values(
        // Valid 8.3 names are shown upper-cased.
        NameCase{{"readme.txt"}, "readme.txt", "README.TXT"},
        NameCase{{"Makefile"}, "Makefile", "MAKEFILE"},
        NameCase{{"a-b_c~d.$$$"}, "a-b_c~d.$$$", "A-B_C~D.$$$"},
        NameCase{{"QIXTMP)("}, "QIXTMP)(", "QIXTMP)("},
        NameCase{{"caf\xC3\xA9.txt"}, "caf\xC3\xA9.txt", "CAF\x90.TXT"},
        // Names that need an alias.
        NameCase{{"foo.tar.gz"}, "foo.tar.gz", "FOOTAR~1.GZ"},
        NameCase{{"My Report.docx"}, "My Report.docx", "MYREPO~1.DOC"},
        NameCase{{".bashrc"}, ".bashrc", "BASHRC~1"},
        NameCase{{".config.d"}, ".config.d", "CONFIG~1.D"},
        NameCase{{"verylongname"}, "verylongname", "VERYLO~1"},
        NameCase{{"a+b=c.txt"}, "a+b=c.txt", "A_B_C~1.TXT"},
        NameCase{{"x.jpeg"}, "x.jpeg", "X~1.JPE"}, NameCase{{"noext."}, "noext.", "NOEXT~1"},
        NameCase{{"..."}, "...", "_~1"},
        // Characters the code page lacks, and control characters.
        NameCase{{"\xE6\x97\xA5\xE6\x9C\xAC.txt"}, "\xE6\x97\xA5\xE6\x9C\xAC.txt", "__~1.TXT"},
        NameCase{{"tab\tname"}, "tab\tname", "TAB_NA~1"},
        NameCase{{"bad\xFF"}, "bad\xFF", "BAD_~1"},
        // Collisions: numbers in sorted order of the host names.
        NameCase{{"foo.tar.gz", "foo.tar.bz"}, "foo.tar.bz", "FOOTAR~1.BZ"},
        NameCase{{"longname1.txt", "longname2.txt"}, "longname1.txt", "LONGNA~1.TXT"},
        NameCase{{"longname1.txt", "longname2.txt"}, "longname2.txt", "LONGNA~2.TXT"},
        // A real file named like an alias keeps its name; the alias moves on.
        NameCase{{"FOOTAR~1.GZ", "foo.tar.gz"}, "FOOTAR~1.GZ", "FOOTAR~1.GZ"},
        NameCase{{"FOOTAR~1.GZ", "foo.tar.gz"}, "foo.tar.gz", "FOOTAR~2.GZ"},
        NameCase{{"footar~1.gz", "foo.tar.gz"}, "foo.tar.gz", "FOOTAR~2.GZ"},
        // Case twins: the first in sorted order gets the plain name.
        NameCase{{"readme", "README", "ReadMe"}, "README", "README"},
        NameCase{{"readme", "README", "ReadMe"}, "ReadMe", "README~1"},
        NameCase{{"readme", "README", "ReadMe"}, "readme", "README~2"}));

TEST(DirNames, TenOrMoreAliasesCutTheBaseFurther) {
    std::vector<std::string> listing;
    // Three-digit endings make the sorted order equal the counting order, so the entry for i gets
    // the number i + 1.
    for (int i = 0; i < 12; ++i) listing.push_back("longname" + std::to_string(100 + i) + ".txt");
    const dos::DirNames names(listing);
    EXPECT_EQ(*names.dos_of("longname108.txt"), "LONGNA~9.TXT");
    // A two-digit number takes one more place, so LONGNA shrinks to LONGN to keep base, tilde and
    // number within eight characters.
    EXPECT_EQ(*names.dos_of("longname109.txt"), "LONGN~10.TXT");
    EXPECT_EQ(*names.dos_of("longname111.txt"), "LONGN~12.TXT");
}

TEST(DirNames, SameContentsGiveSameAliasesWhateverTheReadingOrder) {
    const dos::DirNames a({"b long.txt", "a long.txt", "c long.txt"});
    const dos::DirNames b({"c long.txt", "a long.txt", "b long.txt"});
    for (const auto& n : a.names()) EXPECT_EQ(*b.dos_of(n.host), n.dos) << n.host;
}

TEST(DirNames, ARebuildNeverRenumbersANameThatStillExists) {
    const dos::DirNames before({"long name b.txt"});
    ASSERT_EQ(*before.dos_of("long name b.txt"), "LONGNA~1.TXT");
    // A new name sorting first would take ~1 in a fresh listing.
    const dos::DirNames after({"long name a.txt", "long name b.txt"}, &before);
    // The earlier mapping passed in keeps ~1 with its owner, and the newcomer takes the next free
    // number.
    EXPECT_EQ(*after.dos_of("long name b.txt"), "LONGNA~1.TXT");
    EXPECT_EQ(*after.dos_of("long name a.txt"), "LONGNA~2.TXT");
}

TEST(DirNames, EveryNameIsUniqueInALargeDirectory) {
    std::vector<std::string> listing;
    // All these names reduce to REPORT and TEX, so the numbers reach five digits and leave two
    // letters of the base, as in RE~10000.TEX.
    for (int i = 0; i < 20000; ++i) listing.push_back("report " + std::to_string(i) + ".text");
    // A real file holds the first alias, so the generated numbers have to step round it.
    listing.push_back("REPORT~1.TEX");
    const dos::DirNames names(listing);
    std::set<std::string> seen;
    for (const auto& n : names.names()) {
        EXPECT_TRUE(dos::is_valid_83(n.dos)) << n.dos;
        EXPECT_TRUE(seen.insert(n.dos).second) << n.dos;
    }
    EXPECT_EQ(*names.dos_of("REPORT~1.TEX"), "REPORT~1.TEX");
}

TEST(DosName, ValidNames) {
    // Bytes above 7F pass, because a DOS name is made of code page bytes and not of ASCII alone.
    for (const char* ok : {"A", "ABCDEFGH.XYZ", "A.B", "{}~!#$%&.'()", "\x80\xFF"})
        EXPECT_TRUE(dos::is_valid_83(ok)) << ok;
    // The check does not fold case, so a lower-case letter makes a name invalid.
    for (const char* bad :
         {"", ".A", "A.", "ABCDEFGHI", "A.ABCD", "A.B.C", "A B", "a", "A+B", "A*"})
        EXPECT_FALSE(dos::is_valid_83(bad)) << bad;
}

} // namespace
