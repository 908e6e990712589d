/*
 * Checks that DOS names stay right and stable while a directory changes, whether the change comes
 * from the host side through the fixture or through the FileSystem itself. Most tests list a
 * directory to make the FileSystem take in its names, change something, then ask again by listing,
 * stat, exists or host_path. The order matters: a name given by an earlier listing stays with its
 * host file, while a directory named from scratch is numbered in host byte order.
 */
#include "dos/dir_names.h"
#include "tests/dos/dos_fixture.h"

#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using dostest::DosFixture;

// Gives each entry as DOS name, equals sign, host name, in listing order. A failed listing comes
// back empty; value_or returns a vector of its own, which the loop keeps alive after the result of
// list is gone.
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
    // This name sorts before the one already listed and would get ~1 in a fresh numbering. The
    // older file has to keep ~1, so the newcomer takes ~2.
    f.tree.file("c/long name a.txt");
    EXPECT_EQ(names_in(*f.fs, "C:\\"), (std::vector<std::string>{"LONGNA~2.TXT=long name a.txt",
                                                                 "LONGNA~1.TXT=long name b.txt"}));
    // A new run finds them as this one showed them, through the directory's index; without
    // one it builds them from the sorted listing.
    dos::FileSystem fresh({{'C', f.tree.path("c")}}, f.tree.path("c"));
    EXPECT_EQ(names_in(fresh, "C:\\"), (std::vector<std::string>{"LONGNA~2.TXT=long name a.txt",
                                                                 "LONGNA~1.TXT=long name b.txt"}));
    // The cache holds the index that carried the names over. With it gone, a new FileSystem
    // numbers by sort order and the two aliases change places.
    std::filesystem::remove_all(f.tree.path("cache"));
    dos::FileSystem without_index({{'C', f.tree.path("c")}}, f.tree.path("c"));
    EXPECT_EQ(
        names_in(without_index, "C:\\"),
        (std::vector<std::string>{"LONGNA~1.TXT=long name a.txt", "LONGNA~2.TXT=long name b.txt"}));
}

TEST(NameCache, TheSystemsOwnChangesAreSeenAtOnce) {
    DosFixture f;
    f.tree.file("c/a.txt", "x");
    EXPECT_EQ(names_in(*f.fs, "C:\\").size(), 1u);
    f.fs->copy("A.TXT", "B.TXT");
    f.fs->make_dir("SUB");
    // Renaming to an existing directory moves the file into it under its old name, as the listing
    // of C:\SUB shows.
    f.fs->rename("B.TXT", "SUB");
    EXPECT_EQ(names_in(*f.fs, "C:\\"),
              (std::vector<std::string>{"SUB=SUB", "A.TXT=a.txt"}) /* host byte order */);
    EXPECT_EQ(names_in(*f.fs, "C:\\SUB"),
              (std::vector<std::string>{".=.", "..=..", "B.TXT=B.TXT"}));
    f.fs->remove("SUB\\B.TXT");
    // The two entries left are the dot pair.
    EXPECT_EQ(names_in(*f.fs, "C:\\SUB").size(), 2u);
}

// An upper-case 8.3 name is found as the entry spelled so without a listing; case twins
// sort after it, so a listing read afterwards agrees.
TEST(NameCache, AnUpperCaseNameIsTheEntrySpelledSoBeforeAndAfterAListing) {
    DosFixture f;
    f.tree.file("c/foo.txt", "lower");
    f.tree.file("c/Foo.txt", "mixed");
    f.tree.file("c/FOO.TXT", "upper");
    f.tree.file("c/sub/A.TXT");
    // In byte order FOO.TXT comes before Foo.txt and foo.txt, so they get the plain name, ~1 and
    // ~2. The pattern foo.txt therefore leads to FOO.TXT, although a host file is spelled exactly
    // so: the DOS name wins.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"FOO.TXT", "c/FOO.TXT"},   {"foo.txt", "c/FOO.TXT"},      {"FOO~1.TXT", "c/Foo.txt"},
        {"FOO~2.TXT", "c/foo.txt"}, {"SUB\\A.TXT", "c/sub/A.TXT"}, {"sub\\a.txt", "c/sub/A.TXT"},
    };
    // The first pass asks before names_in has listed the root, the second after it; both must give
    // the same answers.
    for (const bool listed : {false, true}) {
        if (listed) {
            ASSERT_EQ(names_in(*f.fs, "C:\\").size(), 4u);
        }
        const auto e = f.fs->stat("FOO.TXT");
        ASSERT_TRUE(e);
        EXPECT_EQ(e->name + "=" + e->host_name, "FOO.TXT=FOO.TXT");
        EXPECT_EQ(e->size, 5u);
        for (const auto& [dos, host] : cases)
            EXPECT_EQ(f.fs->host_path(dos).value_or(""), f.tree.path(host)) << dos << listed;
    }
    EXPECT_EQ(names_in(*f.fs, "C:\\"),
              (std::vector<std::string>{"FOO.TXT=FOO.TXT", "FOO~1.TXT=Foo.txt", "FOO~2.TXT=foo.txt",
                                        "SUB=sub"}));
}

TEST(NameCache, ANameAListingGaveToAnotherSpellingStaysWithIt) {
    DosFixture f;
    f.tree.file("c/foo.txt", "lower");
    ASSERT_EQ(names_in(*f.fs, "C:\\"), (std::vector<std::string>{"FOO.TXT=foo.txt"}));
    // In a fresh numbering this file would take the plain name. Since the listing has already
    // given that to foo.txt, it must settle for FOO~1.TXT.
    f.tree.file("c/FOO.TXT", "upper"); // by another program
    EXPECT_EQ(f.fs->host_path("FOO.TXT").value_or(""), f.tree.path("c/foo.txt"));
    const auto e = f.fs->stat("FOO.TXT");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->host_name, "foo.txt");
    EXPECT_EQ(f.fs->host_path("FOO~1.TXT").value_or(""), f.tree.path("c/FOO.TXT"));
}

TEST(NameCache, WhileListingsAreHeldTheSystemsOwnChangesAreSeen) {
    DosFixture f;
    f.tree.file("c/A.TXT", "x");
    f.tree.file("c/long name.txt", "x");
    // The hold lasts to the end of the test, so each change and question below happens under it.
    const dos::FileSystem::Hold hold(*f.fs);
    EXPECT_TRUE(f.fs->exists("A.TXT"));
    f.fs->remove("A.TXT");
    EXPECT_FALSE(f.fs->exists("A.TXT"));
    EXPECT_TRUE(f.fs->exists("LONGNA~1.TXT"));
    f.fs->rename("LONGNA~1.TXT", "B.TXT");
    // The old alias must stop resolving at once, even though it was looked up just before the
    // rename.
    EXPECT_FALSE(f.fs->exists("LONGNA~1.TXT"));
    EXPECT_EQ(names_in(*f.fs, "C:\\"), (std::vector<std::string>{"B.TXT=B.TXT"}));
}

// A large directory (here some 300 KB on the host) is read on one thread while its names are
// taken in on another; its DOS names are those the same host names get when named at once.
TEST(NameCache, ALargeDirectoryGetsTheNamesItsHostNamesGet) {
    DosFixture f;
    std::vector<std::string> hosts;
    for (int i = 0; i < 9000; ++i)
        hosts.push_back(i % 4 == 0   ? "F" + std::to_string(i) + ".TXT"
                        : i % 4 == 1 ? "f" + std::to_string(i - 1) + ".txt" // a case twin
                        : i % 4 == 2 ? "A long report name " + std::to_string(i) + ".text"
                                     : ".hidden settings " + std::to_string(i));
    f.tree.dir("c/big");
    for (const std::string& h : hosts) {
        const int fd = ::open(f.tree.path("c/big/" + h).c_str(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    // Names the same hosts in one go, from memory, as the reference. The final comparison covers
    // order as well as names, though the hosts are not given in sorted order.
    const dos::DirNames expected(hosts);
    std::vector<std::string> want;
    for (const auto& n : expected.names()) want.push_back(n.dos + "=" + std::string(n.host));
    std::vector<std::string> got = names_in(*f.fs, "C:\\BIG");
    // Must hold before the erase below, which steps two entries past the start.
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(got.front(), ".=.");
    got.erase(got.begin(), got.begin() + 2); // "." and ".."
    EXPECT_EQ(got, want);
}

} // namespace
