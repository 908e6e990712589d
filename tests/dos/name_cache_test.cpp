#include "tests/dos/dos_fixture.h"

#include <gtest/gtest.h>

namespace {

using dostest::DosFixture;

std::vector<std::string> names_in(dos::FileSystem& fs, std::string_view dir) {
    std::vector<std::string> names;
    for (const auto& e : fs.list(dir).value_or(std::vector<dos::DirEntry>{}))
        names.push_back(e.name + "=" + e.host_name);
    return names;
}

TEST(NameCache, AChangeRightAfterAListingIsSeen) {
    DosFixture f;
    f.tree.file("c/a.txt");
    EXPECT_EQ(names_in(*f.fs, "C:\\"), (std::vector<std::string>{"A.TXT=a.txt"}));
    f.tree.file("c/b.txt"); // within the same clock tick as the listing, most likely
    EXPECT_EQ(names_in(*f.fs, "C:\\"), (std::vector<std::string>{"A.TXT=a.txt", "B.TXT=b.txt"}));
    EXPECT_TRUE(f.fs->exists("B.TXT"));
}

TEST(NameCache, NamesThatStillExistKeepTheirAliasesWithinARun) {
    DosFixture f;
    f.tree.file("c/long name b.txt");
    EXPECT_EQ(names_in(*f.fs, "C:\\"), (std::vector<std::string>{"LONGNA~1.TXT=long name b.txt"}));
    f.tree.file("c/long name a.txt");
    EXPECT_EQ(names_in(*f.fs, "C:\\"), (std::vector<std::string>{"LONGNA~2.TXT=long name a.txt",
                                                                 "LONGNA~1.TXT=long name b.txt"}));
    // A new run builds them from the sorted listing.
    dos::FileSystem fresh({{'C', f.tree.path("c")}}, f.tree.path("c"));
    EXPECT_EQ(names_in(fresh, "C:\\"), (std::vector<std::string>{"LONGNA~1.TXT=long name a.txt",
                                                                 "LONGNA~2.TXT=long name b.txt"}));
}

TEST(NameCache, TheSystemsOwnChangesAreSeenAtOnce) {
    DosFixture f;
    f.tree.file("c/a.txt", "x");
    EXPECT_EQ(names_in(*f.fs, "C:\\").size(), 1u);
    f.fs->copy("A.TXT", "B.TXT");
    f.fs->make_dir("SUB");
    f.fs->rename("B.TXT", "SUB");
    EXPECT_EQ(names_in(*f.fs, "C:\\"),
              (std::vector<std::string>{"SUB=SUB", "A.TXT=a.txt"}) /* host byte order */);
    EXPECT_EQ(names_in(*f.fs, "C:\\SUB"),
              (std::vector<std::string>{".=.", "..=..", "B.TXT=B.TXT"}));
    f.fs->remove("SUB\\B.TXT");
    EXPECT_EQ(names_in(*f.fs, "C:\\SUB").size(), 2u);
}

} // namespace
