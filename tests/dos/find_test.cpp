/*
 * Builds small host directories with the fixture and checks how a DOS file system shows them
 * through the find_first/find_next pair, list and stat. A search keeps its place in a FindRecord
 * that the caller hands back, so find_first has to fill the record before find_next can go on, and
 * a nonzero return ends the walk. Expected names stand in host byte order, where upper case sorts
 * before lower, because that order sets both the sequence of results and which of two clashing
 * files gets the plain name. Some tests build further FileSystem objects over the same tree, so
 * that answers do not come from names already held in memory.
 */
#include "tests/dos/dos_fixture.h"

#include "common/fixed_text.h"

#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using dostest::DosFixture;

// Runs a whole search and returns the names without their blank padding. Any nonzero code ends the
// loop, so a search that fails at once and one that matches nothing both give an empty list; a
// test that needs the code calls find_first itself. The default mask 0x16 is directory (0x10),
// system (0x04) and hidden (0x02).
std::vector<std::string> enumerate(dos::FileSystem& fs, std::string_view pattern,
                                   std::uint8_t mask = 0x16) {
    dos::FindRecord rec;
    std::vector<std::string> names;
    for (int e = fs.find_first(rec, pattern, mask); e == 0; e = fs.find_next(rec))
        names.push_back(std::string(qix::clip(rec.name())));
    return names;
}

TEST(Find, RecordLayoutByteByByte) {
    DosFixture f;
    // 70000 is 0x11170 and needs more than 16 bits: the four size bytes must read 0x70, 0x11,
    // 0x01, 0x00, so a size cut to one word would show.
    const std::string host = f.tree.file("c/work/ab.txt", std::string(70000, 'x'));
    // UTIME_OMIT leaves the access time as it is; the record reports the modification time.
    const timespec times[2] = {{0, UTIME_OMIT}, {1000000000, 0}}; // 2001-09-09 01:46:40 UTC
    utimensat(AT_FDCWD, host.c_str(), times, 0);
    // DOS stamps hold local time, so the zone has to be fixed before find_first converts the host
    // time, or the expected hour would depend on the machine.
    setenv("TZ", "UTC", 1);
    tzset();
    dos::FindRecord rec;
    rec.bytes.fill(0);
    ASSERT_EQ(f.fs->find_first(rec, "C:\\WORK\\*.TXT", 0x16), 0);
    EXPECT_EQ(rec.bytes[21], dos::attr::ARCHIVE);
    // Hour 1, minute 46 and 40 seconds in two-second units pack to 2048 + 1472 + 20 = 3540. Year
    // 2001 less 1980, month 9 and day 9 pack to 10752 + 288 + 9 = 11049.
    const std::uint16_t time = 1 << 11 | 46 << 5 | 20, date = 21 << 9 | 9 << 5 | 9;
    EXPECT_EQ(rec.bytes[22], time & 0xFF);
    EXPECT_EQ(rec.bytes[23], time >> 8);
    EXPECT_EQ(rec.bytes[24], date & 0xFF);
    EXPECT_EQ(rec.bytes[25], date >> 8);
    EXPECT_EQ(rec.bytes[26], 70000 & 0xFF);
    EXPECT_EQ(rec.bytes[27], (70000 >> 8) & 0xFF);
    EXPECT_EQ(rec.bytes[28], 70000 >> 16);
    EXPECT_EQ(rec.bytes[29], 0);
    const std::string name(rec.bytes.begin() + 30, rec.bytes.end());
    EXPECT_EQ(name, "AB.TXT       "); // blank-padded, never a zero byte
    EXPECT_EQ(rec.name(), name);
    EXPECT_EQ(rec.size(), 70000u);
    EXPECT_EQ(rec.time(), time);
    EXPECT_EQ(rec.date(), date);
    EXPECT_EQ(rec.attribute(), dos::attr::ARCHIVE);
    // The search state: drive, pattern, mask.
    EXPECT_EQ(rec.bytes[0], 'C');
    // The pattern field is 11 bytes wide and holds the pattern without its directory: the five
    // characters of *.TXT, then six blanks.
    EXPECT_EQ(std::string(rec.bytes.begin() + 1, rec.bytes.begin() + 12), "*.TXT      ");
    EXPECT_EQ(rec.bytes[12], 0x16);
    EXPECT_EQ(f.fs->find_next(rec), 18);
    unsetenv("TZ");
    tzset();
}

TEST(Find, DotEntriesComeFirstExceptInARoot) {
    DosFixture f;
    f.tree.dir("c/empty");
    f.tree.file("c/work/b.txt");
    f.tree.file("c/work/a.txt");
    f.tree.dir("c/work/sub");
    EXPECT_EQ(enumerate(*f.fs, "C:\\EMPTY\\*.*"), (std::vector<std::string>{".", ".."}));
    EXPECT_EQ(enumerate(*f.fs, "C:\\WORK\\*.*"),
              (std::vector<std::string>{".", "..", "A.TXT", "B.TXT", "SUB"}));
    EXPECT_EQ(enumerate(*f.fs, "C:\\*.*"), (std::vector<std::string>{"EMPTY", "WORK"}));
    // A pattern without a dot asks for an empty extension, so A.TXT and B.TXT drop out while SUB
    // and the two dot entries stay.
    EXPECT_EQ(enumerate(*f.fs, "C:\\WORK\\*"), (std::vector<std::string>{".", "..", "SUB"}));
}

TEST(Find, TheMaskChoosesKindsAsDosDoes) {
    DosFixture f;
    f.tree.file("c/plain.txt");
    f.tree.file("c/.hidden");
    f.tree.dir("c/dir");
    mkfifo(f.tree.path("c/pipe").c_str(), 0644);
    // A dot sorts below the letters, so .hidden comes first, and its alias loses the dot. The pipe
    // appears under 0x16 but not under the directory or hidden bit alone, so the system bit is
    // what admits it.
    EXPECT_EQ(enumerate(*f.fs, "*.*", 0x16),
              (std::vector<std::string>{"HIDDEN~1", "DIR", "PIPE", "PLAIN.TXT"}));
    // Mask bits add kinds to the plain files instead of selecting a kind alone: PLAIN.TXT is in
    // each of these results.
    EXPECT_EQ(enumerate(*f.fs, "*.*", 0x00), (std::vector<std::string>{"PLAIN.TXT"}));
    EXPECT_EQ(enumerate(*f.fs, "*.*", dos::attr::DIRECTORY),
              (std::vector<std::string>{"DIR", "PLAIN.TXT"}));
    EXPECT_EQ(enumerate(*f.fs, "*.*", dos::attr::HIDDEN),
              (std::vector<std::string>{"HIDDEN~1", "PLAIN.TXT"}));
}

// The codes are those of DOS: 2 file not found, 3 path not found, 15 invalid drive, 18 no more
// files.
TEST(Find, Errors) {
    DosFixture f;
    f.tree.file("c/work/a.txt");
    dos::FindRecord rec;
    EXPECT_EQ(f.fs->find_first(rec, "C:\\WORK\\*.ZIP", 0x16), 2);
    EXPECT_EQ(f.fs->error(), 2);
    // After a failed find_first there is nothing to continue, so find_next answers 18 and does not
    // repeat the 2.
    EXPECT_EQ(f.fs->find_next(rec), 18);
    EXPECT_EQ(f.fs->find_first(rec, "C:\\NOPE\\*.*", 0x16), 3);
    // A file used as a directory in the middle of a path gives the same code as a missing
    // directory.
    EXPECT_EQ(f.fs->find_first(rec, "C:\\WORK\\A.TXT\\*.*", 0x16), 3);
    EXPECT_EQ(f.fs->find_first(rec, "Q:\\*.*", 0x16), 15);
    ASSERT_EQ(f.fs->find_first(rec, "C:\\WORK\\A.TXT", 0x16), 0);
    EXPECT_EQ(f.fs->find_next(rec), 18);
    // Asking again after the end must keep answering 18, not start over.
    EXPECT_EQ(f.fs->find_next(rec), 18);
}

TEST(Find, TheListIsTakenWhenTheEnumerationStarts) {
    DosFixture f;
    f.tree.file("c/a.txt");
    f.tree.file("c/b.txt");
    dos::FindRecord rec;
    ASSERT_EQ(f.fs->find_first(rec, "*.TXT", 0x16), 0);
    // Both changes fall between the two calls: the new file must stay out of the running search,
    // and the removed one must still be reported from the list made by find_first.
    f.tree.file("c/c.txt");
    std::remove(f.tree.path("c/b.txt").c_str());
    ASSERT_EQ(f.fs->find_next(rec), 0);
    EXPECT_EQ(rec.name(), "B.TXT        ");
    EXPECT_EQ(f.fs->find_next(rec), 18);
    EXPECT_EQ(enumerate(*f.fs, "*.TXT"), (std::vector<std::string>{"A.TXT", "C.TXT"}));
}

TEST(Find, EnumerationsRunSideBySide) {
    DosFixture f;
    f.tree.file("c/a.txt");
    f.tree.file("c/b.txt");
    dos::FindRecord one, two;
    ASSERT_EQ(f.fs->find_first(one, "*.TXT", 0x16), 0);
    // The same pattern is started twice before either search moves on. A position shared between
    // them would make the second find_next return 18 instead of B.TXT.
    ASSERT_EQ(f.fs->find_first(two, "*.TXT", 0x16), 0);
    ASSERT_EQ(f.fs->find_next(one), 0);
    EXPECT_EQ(one.name(), "B.TXT        ");
    ASSERT_EQ(f.fs->find_next(two), 0);
    EXPECT_EQ(two.name(), "B.TXT        ");
}

// Exact names go through the indexes, with the same answers a full match gave: the DOS name
// (cut to 8 + 3 as DOS cuts it) or the host name without regard to case.
TEST(Find, ExactNamesAnswerAsAFullMatchDoes) {
    DosFixture f;
    // README sorts before readme, so it takes the plain name and readme becomes README~1. Either
    // spelling of the pattern then finds the one entry whose DOS name is README.
    f.tree.file("c/work/readme");
    f.tree.file("c/work/README");
    f.tree.file("c/work/My Notes.txt");
    f.tree.file("c/work/.hidden");
    f.tree.dir("c/work/sub");
    // Cutting the extension TXTX to TXT still finds MYNOTE~1.TXT, while SUBXXXXXXX is cut to
    // SUBXXXXX, which is not SUB. A host spelling such as My Notes.txt finds nothing in a search,
    // though list accepts one.
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
        {"C:\\WORK\\README", {"README"}},
        {"C:\\WORK\\readme", {"README"}},
        {"C:\\WORK\\README~1", {"README~1"}},
        {"C:\\WORK\\MYNOTE~1.TXT", {"MYNOTE~1.TXT"}},
        {"C:\\WORK\\MYNOTE~1.TXTX", {"MYNOTE~1.TXT"}},
        {"C:\\WORK\\SUBXXXXXXX", {}},
        {"C:\\WORK\\SUB", {"SUB"}},
        {"C:\\WORK\\HIDDEN~1", {"HIDDEN~1"}},
        {"C:\\WORK\\My Notes.txt", {}},
        {"C:\\WORK\\.", {}},
    };
    for (const auto& [pattern, names] : cases)
        EXPECT_EQ(enumerate(*f.fs, pattern), names) << pattern;
    // The mask holds for exact names too: with 0, neither the hidden file nor the directory may
    // come back.
    EXPECT_EQ(enumerate(*f.fs, "C:\\WORK\\HIDDEN~1", 0), (std::vector<std::string>{}));
    EXPECT_EQ(enumerate(*f.fs, "C:\\WORK\\SUB", 0), (std::vector<std::string>{}));
}

// Callers leave enumerations unfinished; that costs memory, never an enumeration still in use.
TEST(Find, ManyAbandonedEnumerationsLeaveTheOthersRunning) {
    DosFixture f;
    f.tree.file("c/a.txt");
    f.tree.file("c/b.txt");
    dos::FindRecord first, other;
    ASSERT_EQ(f.fs->find_first(first, "*.TXT", 0x16), 0);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(f.fs->find_first(other, "*.TXT", 0x16), 0);
    ASSERT_EQ(f.fs->find_next(first), 0);
    EXPECT_EQ(first.name(), "B.TXT        ");
    EXPECT_EQ(f.fs->find_next(first), 18);
}

// The entries of a file spec: the names it gives and, for recursion, the directories.
TEST(List, TheEntriesASpecNames) {
    DosFixture f;
    f.tree.file("c/work/Report.TXT");
    f.tree.file("c/work/report.txt");
    f.tree.file("c/work/b.doc");
    f.tree.dir("c/work/sub");
    f.tree.dir("c/work/Sub Two");
    symlink("sub", f.tree.path("c/work/link").c_str());
    symlink("b.doc", f.tree.path("c/work/filelink").c_str());
    const auto names = [&](std::string_view pattern, bool dirs) {
        std::vector<std::string> out;
        const auto entries = f.fs->list("C:\\WORK", pattern, dirs);
        for (const auto& e : entries.value()) out.push_back(e.name + "=" + e.host_name);
        return out;
    };
    using Names = std::vector<std::string>;
    // Two entries answer one name: Report.TXT by its DOS name, and report.txt, whose DOS name is
    // REPORT~1.TXT, by its host name without regard to case.
    EXPECT_EQ(names("REPORT.TXT", false),
              (Names{"REPORT.TXT=Report.TXT", "REPORT~1.TXT=report.txt"}));
    EXPECT_EQ(names("*.DOC", false), (Names{"B.DOC=b.doc"}));
    // With dirs set, directories join whatever the pattern says. The link to sub counts as one,
    // and filelink stays out because it leads to a file.
    EXPECT_EQ(names("*.DOC", true),
              (Names{"SUBTWO~1=Sub Two", "B.DOC=b.doc", "LINK=link", "SUB=sub"}));
    EXPECT_EQ(names("NONE", true), (Names{"SUBTWO~1=Sub Two", "LINK=link", "SUB=sub"}));
    EXPECT_EQ(names("sub two", false), (Names{"SUBTWO~1=Sub Two"}));
    EXPECT_EQ(names("NONE", false), (Names{}));
}

// A listing of kinds only names the same entries with the same kind attributes as the full
// one: from the listing for files, directories and devices, from a stat for links, whose
// kind is where they lead. Also where the names come from a large directory's index.
TEST(List, KindsOnlyNameWhatAFullListingNames) {
    DosFixture f;
    f.tree.file("c/work/a.txt");
    f.tree.file("c/work/.hidden");
    f.tree.dir("c/work/sub");
    ASSERT_EQ(::mkfifo(f.tree.path("c/work/pipe").c_str(), 0600), 0);
    symlink("sub", f.tree.path("c/work/dirlink").c_str());
    symlink("a.txt", f.tree.path("c/work/filelink").c_str());
    symlink("nowhere", f.tree.path("c/work/dangling").c_str());
    f.tree.dir("c/big");
    for (int i = 0; i < 4200; ++i) f.tree.file("c/big/Long name " + std::to_string(i) + ".text");
    f.tree.dir("c/big/sub");
    symlink("sub", f.tree.path("c/big/dirlink").c_str());
    ::sleep(1); // the index is written only for a listing taken after the changes settled
    // This listing is made for its side effect, the index on disk that the C:\BIG cases below
    // read; the next check stops the test if none was written.
    f.fs->list("C:\\BIG");
    ASSERT_FALSE(std::filesystem::is_empty(f.tree.path("cache/qix-names")));
    const auto kinds = [](dos::FileSystem& fs, std::string_view dir, std::string_view pattern,
                          bool dirs, dos::FileSystem::Detail detail) {
        // The other attribute bits are masked off, since a kinds-only listing is compared on these
        // three alone.
        constexpr std::uint8_t kind = dos::attr::DIRECTORY | dos::attr::HIDDEN | dos::attr::SYSTEM;
        std::vector<std::string> out;
        const auto entries = fs.list(dir, pattern, dirs, detail);
        for (const auto& e : entries.value())
            out.push_back(e.name + "=" + e.host_name + "/" + std::to_string(e.attr & kind));
        return out;
    };
    // The count guards against two equally wrong results. C:\WORK gives 7, its entries without the
    // dot pair; NONE with dirs gives 2, sub and the link leading to it.
    struct Case {
        std::string_view dir, pattern;
        bool dirs;
        std::size_t count;
    };
    for (const Case c :
         {Case{"C:\\WORK", "*.*", false, 7}, Case{"C:\\WORK", "*.*", true, 7},
          Case{"C:\\WORK", "NONE", true, 2}, Case{"C:\\WORK", "PIPE", false, 1},
          Case{"C:\\WORK", "DANGLING", false, 1}, Case{"C:\\WORK", ".hidden", false, 1},
          Case{"C:\\BIG", "Long name 17.text", false, 1}, Case{"C:\\BIG", "DIRLINK", false, 1},
          Case{"C:\\BIG", "SUB", false, 1}, Case{"C:\\BIG", "LONGNA~9.TEX", false, 1}}) {
        // Each detail level gets a FileSystem of its own, so the second listing cannot be answered
        // from what the first one read.
        dos::FileSystem fresh({{'C', f.tree.path("c")}}, f.tree.path("c"));
        const auto full = kinds(fresh, c.dir, c.pattern, c.dirs, dos::FileSystem::Detail::Full);
        EXPECT_EQ(full.size(), c.count) << c.dir << " " << c.pattern;
        dos::FileSystem other({{'C', f.tree.path("c")}}, f.tree.path("c"));
        EXPECT_EQ(kinds(other, c.dir, c.pattern, c.dirs, dos::FileSystem::Detail::Kinds), full)
            << c.dir << " " << c.pattern;
    }
}

TEST(List, EntriesWithAliasesAndAttributes) {
    DosFixture f;
    f.tree.file("c/work/foo.tar.gz", "abc");
    f.tree.file("c/work/.profile");
    const auto entries = f.fs->list("C:\\WORK");
    ASSERT_TRUE(entries.has_value());
    ASSERT_EQ(entries->size(), 4u);
    EXPECT_EQ((*entries)[0].name, ".");
    EXPECT_EQ((*entries)[1].name, "..");
    EXPECT_EQ((*entries)[2].name, "PROFIL~1");
    EXPECT_EQ((*entries)[2].attr, dos::attr::ARCHIVE | dos::attr::HIDDEN);
    // The last dot starts the extension and the earlier one is dropped: foo.tar becomes FOOTAR,
    // which takes ~1 before .GZ.
    EXPECT_EQ((*entries)[3].name, "FOOTAR~1.GZ");
    EXPECT_EQ((*entries)[3].host_name, "foo.tar.gz");
    EXPECT_EQ((*entries)[3].size, 3u);
    EXPECT_FALSE(f.fs->list("C:\\NOPE").has_value());
    EXPECT_EQ(f.fs->error(), 3);
}

} // namespace

namespace {

TEST(Stat, OneEntryUnderItsDosName) {
    DosFixture f;
    f.tree.file("c/work/My Notes.txt", "12345");
    const auto e = f.fs->stat("C:\\WORK\\MYNOTE~1.TXT");
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->name, "MYNOTE~1.TXT");
    EXPECT_EQ(e->host_name, "My Notes.txt");
    EXPECT_EQ(e->attr, dos::attr::ARCHIVE);
    EXPECT_EQ(e->size, 5u);
    const auto dir = f.fs->stat("C:\\WORK");
    ASSERT_TRUE(dir.has_value());
    EXPECT_EQ(dir->name, "WORK");
    // A directory carries the directory bit alone, without the archive bit that files get.
    EXPECT_EQ(dir->attr, dos::attr::DIRECTORY);
    EXPECT_FALSE(f.fs->stat("C:\\WORK\\NONE.TXT").has_value());
    EXPECT_EQ(f.fs->error(), 2);
}

// A search over every name takes the facts while the names are made; each entry must still
// carry its own, as a listing of the directory shows them. Enough entries for several threads.
TEST(Find, EveryNameKeepsItsOwnFacts) {
    DosFixture f;
    f.tree.dir("c/many/sub");
    for (int i = 0; i < 5000; ++i) {
        const std::string name = i % 3 == 0   ? "F" + std::to_string(i) + ".TXT"
                                 : i % 3 == 1 ? "Long name " + std::to_string(i) + ".text"
                                              : ".hidden" + std::to_string(i);
        const int fd = ::open(f.tree.path("c/many/" + name).c_str(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0);
        // The size equals the file's number, so facts swapped between two files would show in the
        // comparison.
        ASSERT_EQ(::ftruncate(fd, i), 0);
        ::close(fd);
    }
    // A new FileSystem for each mask makes the second search gather its names and facts anew.
    for (const std::uint8_t mask : {std::uint8_t{0x16}, std::uint8_t{0}}) {
        dos::FileSystem fresh({{'C', f.tree.path("c")}}, f.tree.path("c"));
        std::map<std::string, std::pair<std::uint32_t, std::uint8_t>> found;
        dos::FindRecord rec;
        for (int e = fresh.find_first(rec, "C:\\MANY\\*.*", mask); e == 0; e = fresh.find_next(rec))
            found[std::string(qix::clip(rec.name()))] = {rec.size(), rec.attribute()};
        std::map<std::string, std::pair<std::uint32_t, std::uint8_t>> listed;
        const auto entries = fresh.list("C:\\MANY");
        ASSERT_TRUE(entries);
        // The listing takes no mask, so it is filtered here by the search's rule: an entry is
        // dropped if it is hidden or a directory and the mask lacks that bit.
        for (const dos::DirEntry& e : *entries)
            if (!(e.attr & (dos::attr::HIDDEN | dos::attr::DIRECTORY) & ~mask))
                listed[e.name] = {e.size, e.attr};
        // Of the 5000 files, 1667 are F names, 1667 long names and 1666 hidden. Mask 0x16 adds sub
        // and the two dot entries for 5003; mask 0 leaves 1667 + 1667 = 3334.
        EXPECT_EQ(found.size(), mask ? 5003u : 3334u);
        EXPECT_EQ(found, listed);
    }
}

} // namespace
