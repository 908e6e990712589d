// PKZIP given a name without wildcards: a directory it names gives its files, in whatever form
// the name was written (its DOS name, with a last dot, its host name in full), and a file it
// names is that file, also where another spelling of the name is a directory.
#include "tests/archivers/archiver_run.h"

#include <fstream>
#include <gtest/gtest.h>

using archiver_tests::Desk;
using Names = std::set<std::string>;

namespace {

TEST(PkzipNamedEntries, ADirectoryGivesItsFilesAndAFileItself) {
    const struct {
        std::string name; // a line of the list file
        Names members;
    } cases[] = {
        {"DOCS", {"a.txt"}},
        {"docs", {"a.txt"}},
        {"DOCS.", {"a.txt"}},
        {"C:\\WORK\\DOCS", {"a.txt"}},
        {"Long Folder Name", {"b.txt"}},
        {"NOTES.TXT", {"notes.txt"}},
        {"notes.txt", {"notes.txt"}},
        // The file shows as MIXED, the directory under an alias.
        {"MIXED", {"MIXED"}},
        // The directory shows as TOOLS, the file under an alias.
        {"TOOLS", {"c.txt"}},
    };
    for (const auto& c : cases) {
        Desk d;
        d.tree.file("work/docs/a.txt", "a");
        d.tree.file("work/Long Folder Name/b.txt", "b");
        d.tree.file("work/notes.txt", "n");
        d.tree.file("work/MIXED", "file");
        d.tree.file("work/Mixed/m.txt", "in the directory");
        d.tree.file("work/TOOLS/c.txt", "c");
        d.tree.file("work/Tools", "file");
        std::ofstream(d.tree.path("NAMES.LST")) << c.name << "\r\n";
        const auto out = d.pkzip(" A @..\\NAMES.LST");
        EXPECT_EQ(out.status, 0) << c.name << "\n" << out.output;
        EXPECT_EQ(d.members("A.ZIP"), c.members) << c.name;
    }
}

} // namespace
