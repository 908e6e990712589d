// PKZIP given a list of names adds those of two directories each from its own, and a run
// refused once the names are looked up (nothing found, two files of one name) leaves the
// archive as it was.
#include "tests/archivers/archiver_run.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using archiver_tests::Desk;
using Names = std::set<std::string>;

namespace {

std::string bytes_of(const std::string& path) {
    std::ostringstream out;
    out << std::ifstream(path, std::ios::binary).rdbuf();
    return out.str();
}

TEST(PkzipListRuns, TheNamesGoToZipWholeOrTheRunChangesNothing) {
    const struct {
        std::string list;
        int status;
        Names members; // of A.ZIP, which held old.txt before the run
    } cases[] = {
        {"A.TXT\r\nB.TXT\r\n", 0, {"old.txt", "a.txt", "b.txt"}},
        {"A.TXT\r\nSUB\\C.TXT\r\n", 0, {"old.txt", "a.txt", "c.txt"}},
        {"SUB\\C.TXT\r\nB.TXT\r\n", 0, {"old.txt", "b.txt", "c.txt"}},
        {"NONE.TXT\r\n", 12, {"old.txt"}},
        {"A.TXT\r\nSUB\\A.TXT\r\n", 16, {"old.txt"}},
    };
    for (const auto& c : cases) {
        Desk d;
        d.tree.file("work/old.txt", "old");
        ASSERT_EQ(d.pkzip(" A old.txt").status, 0);
        const std::string before = bytes_of(d.tree.path("work/A.ZIP"));
        d.tree.file("work/a.txt", "a");
        d.tree.file("work/b.txt", "b");
        d.tree.file("work/sub/a.txt", "other a");
        d.tree.file("work/sub/c.txt", "c");
        std::ofstream(d.tree.path("NAMES.LST"), std::ios::binary) << c.list;
        const auto out = d.pkzip(" A @..\\NAMES.LST");
        EXPECT_EQ(out.status, c.status) << c.list << out.output;
        EXPECT_EQ(d.members("A.ZIP"), c.members) << c.list;
        if (c.status != 0) {
            EXPECT_EQ(bytes_of(d.tree.path("work/A.ZIP")), before) << c.list;
        }
    }
}

} // namespace
