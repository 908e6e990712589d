// The directory, command-line and free-space routines over a drive mapped onto a temporary tree.
#include "os/services.h"

#include "tests/testkit/temp_tree.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/statvfs.h>
#include <vector>

namespace {

// Gives each test an empty temporary tree as drive C:, the only drive mapped.
class Services : public ::testing::Test {
  protected:
    // Must stay ahead of fs, whose initializer asks the tree for its root; members are built in
    // the order they are declared.
    testkit::TempTree tree;
    dos::FileSystem fs{dos::DriveTable{{'C', tree.root()}}, tree.root()};

    // One whole enumeration the way every caller loops: SETDIR, then NEXTDIR until not 0.
    std::vector<std::string> names(std::string_view pattern, int* end_code = nullptr) {
        dos::FindRecord rec;
        std::vector<std::string> out;
        // The result can be dropped because the first NEXTDIR reports the same error again, so a
        // failed search simply gives an empty list.
        os::SETDIR(fs, rec, pattern);
        while (os::NEXTDIR(fs, rec) == 0) out.push_back(rec.name());
        // Read after the loop, this is the code that ended it: 18 after a normal run, or the error
        // of SETDIR.
        if (end_code) *end_code = fs.error();
        return out;
    }
};

// Fills up to 13 characters: "A.B" gets ten blanks. A longer name would make the unsigned
// difference wrap.
std::string padded(std::string_view name) {
    return std::string(name) + std::string(13 - name.size(), ' ');
}

TEST_F(Services, SetdirWithoutMatchReportsAtOnceAndAgainAtTheFirstNextdir) {
    tree.file("A.TXT");
    struct Case {
        const char* pattern;
        // With no match in an existing directory both 2, file not found, and 18, no more files,
        // are accepted; a missing directory must give 3, path not found.
        std::vector<int> codes; // what SETDIR may report
    };
    for (const Case& c : {Case{"C:\\*.ZZZ", {2, 18}}, Case{"C:\\NOWHERE\\*.*", {3}}}) {
        SCOPED_TRACE(c.pattern);
        dos::FindRecord rec;
        const int first = os::SETDIR(fs, rec, c.pattern);
        EXPECT_THAT(first, ::testing::AnyOfArray(c.codes));
        EXPECT_EQ(fs.error(), first);
        // The error waits in the record, so a caller that looks only at NEXTDIR still learns of
        // it.
        EXPECT_EQ(os::NEXTDIR(fs, rec), first);
        EXPECT_EQ(fs.error(), first);
        int end = 0;
        EXPECT_TRUE(names(c.pattern, &end).empty());
        EXPECT_EQ(end, first);
    }
}

TEST_F(Services, DotAndDotDotComeFirstThenNoMoreFiles) {
    tree.dir("EMPTY");
    int end = 0;
    EXPECT_EQ(names("C:\\EMPTY\\*.*", &end), (std::vector<std::string>{padded("."), padded("..")}));
    EXPECT_EQ(end, 18);
}

TEST_F(Services, NamesAreBlankPaddedToThirteenWithoutAZeroByte) {
    tree.file("D/A.B");
    tree.file("D/LONGNAME.TXT");
    tree.dir("D/SUB");
    dos::FindRecord rec;
    os::SETDIR(fs, rec, "C:\\D\\*.*");
    std::vector<std::string> seen;
    while (os::NEXTDIR(fs, rec) == 0) {
        // The name field starts at byte 30 of the find record and runs to its end. It is compared
        // whole, so a zero byte or a missing blank would show.
        const std::string field(rec.bytes.begin() + 30, rec.bytes.end());
        EXPECT_EQ(field.find('\0'), std::string::npos) << field;
        seen.push_back(field);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{padded("."), padded(".."), padded("A.B"),
                                              padded("LONGNAME.TXT"), padded("SUB")}));
}

TEST_F(Services, SearchFindsHiddenFilesAndDirectories) {
    tree.file("D/.hidden");
    tree.dir("D/SUB");
    const auto found = names("C:\\D\\*.*");
    // The four are ".", "..", the hidden file and SUB; how the hidden file's name is spelled is
    // not checked.
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[3], padded("SUB"));
}

// SETDIR already finds the first entry and keeps it in the caller's record. The inner search has
// its own record, so ONE is still there afterwards, and 18 follows it.
TEST_F(Services, AnEnumerationInsideAnotherLeavesItsFirstEntryPending) {
    tree.file("OUT/ONE");
    tree.file("IN/TWO");
    dos::FindRecord outer, inner;
    ASSERT_EQ(os::SETDIR(fs, outer, "C:\\OUT\\ONE"), 0);
    ASSERT_EQ(os::SETDIR(fs, inner, "C:\\IN\\TWO"), 0);
    ASSERT_EQ(os::NEXTDIR(fs, inner), 0);
    EXPECT_EQ(inner.name(), padded("TWO"));
    ASSERT_EQ(os::NEXTDIR(fs, outer), 0);
    EXPECT_EQ(outer.name(), padded("ONE"));
    EXPECT_EQ(os::NEXTDIR(fs, outer), 18);
}

TEST_F(Services, MakedirAndRemovedirReportDosErrors) {
    tree.dir("OLD");
    tree.file("FULL/F.TXT");
    tree.dir("GONE");
    // 3 + 130 = 133 characters.
    const std::string too_long = "C:\\" + std::string(130, 'A');
    struct Case {
        const char* what;
        // MAKEDIR and REMOVEDIR have the same signature, so one table can drive both.
        int (*routine)(dos::FileSystem&, std::string_view);
        std::string path;
        int code;
    };
    for (const Case& c : {
             // The trailing blanks must be cut off, as the check for "NEW" after the loop shows.
             Case{"new", os::MAKEDIR, "C:\\NEW   ", 0},
             Case{"exists", os::MAKEDIR, "C:\\OLD", 5},
             Case{"parent missing", os::MAKEDIR, "C:\\NO\\NEW", 3},
             Case{"too long", os::MAKEDIR, too_long, 3},
             Case{"not empty", os::REMOVEDIR, "C:\\FULL", 5},
             Case{"missing", os::REMOVEDIR, "C:\\MISSING", 3},
             Case{"empty", os::REMOVEDIR, "C:\\GONE  ", 0},
             Case{"too long", os::REMOVEDIR, too_long, 3},
         }) {
        SCOPED_TRACE(std::string(c.what) + " " + c.path);
        // A value that no case expects, so that a success has to set the code to 0 and a stale
        // code cannot pass.
        fs.set_error(99);
        EXPECT_EQ(c.routine(fs, c.path), c.code);
        EXPECT_EQ(fs.error(), c.code);
    }
    EXPECT_TRUE(tree.exists("NEW"));
    EXPECT_FALSE(tree.exists("GONE"));
    EXPECT_TRUE(tree.exists("FULL/F.TXT"));
}

TEST_F(Services, ABlankNameIsRefusedAndMakesNothing) {
    EXPECT_NE(os::MAKEDIR(fs, "     "), 0);
    EXPECT_NE(os::REMOVEDIR(fs, "     "), 0);
    int end = 0;
    // The root has no "." and ".." entries, so an untouched tree lists nothing at all.
    EXPECT_TRUE(names("C:\\*.*", &end).empty());
}

TEST_F(Services, RemovedirOfTheCurrentDirectoryIs16) {
    tree.dir("WORK");
    // The directory has to be made current first; code 16 is the DOS error for removing the
    // current directory.
    fs.change_dir("C:\\WORK");
    EXPECT_EQ(os::REMOVEDIR(fs, "C:\\WORK"), 16);
    EXPECT_TRUE(tree.exists("WORK"));
}

// The program's name does not appear in the result, no arguments give an empty text, and blanks at
// the end are cut: "X  " becomes " X".
TEST(CommandLine, IsOneBlankAndTheArgumentsJoinedByBlanks) {
    struct Case {
        std::vector<std::string> argv;
        const char* tail;
    };
    for (const Case& c : {Case{{"qixer", "D:\\WORK"}, " D:\\WORK"}, Case{{"qixer"}, ""},
                          Case{{"qixer", "A", "B"}, " A B"}, Case{{"qixer", "X  "}, " X"}}) {
        std::vector<char*> argv;
        // The pointers refer to the strings in c, which live until the loop is done; the cast is
        // needed because argv is an array of plain char pointers.
        for (const auto& a : c.argv) argv.push_back(const_cast<char*>(a.c_str()));
        os::set_command_line(static_cast<int>(argv.size()), argv.data(), 1);
        EXPECT_EQ(os::COMMAND_LINE(), c.tail);
    }
}

TEST_F(Services, GetFreeGivesTheTrueBytesAndMinusOneForAnUnmappedDrive) {
    // Set beforehand so that the last check can tell that neither the failing nor the working
    // calls change it.
    fs.set_error(5);
    EXPECT_EQ(os::GET_FREE(fs, 4), -1); // D: is not mapped
    // 26 would be Z:, so 27 lies beyond the last drive letter.
    EXPECT_EQ(os::GET_FREE(fs, 27), -1);
    struct statvfs st {};
    ASSERT_EQ(statvfs(tree.root().c_str(), &st), 0);
    // Both factors are widened before they are multiplied, so that the byte count is worked out in
    // 64 bits.
    const auto host =
        static_cast<std::int64_t>(st.f_bavail) * static_cast<std::int64_t>(st.f_frsize);
    // Drive 0 is the current drive and 3 is C:, which are the same here.
    for (int drive : {0, 3}) {
        const std::int64_t free = os::GET_FREE(fs, drive);
        // Other programs may write to the disk between the two measurements, so a difference of 64
        // MiB is allowed.
        EXPECT_NEAR(static_cast<double>(free), static_cast<double>(host), 64.0 * 1024 * 1024);
    }
    EXPECT_EQ(fs.error(), 5); // the error code is not touched
}

} // namespace
