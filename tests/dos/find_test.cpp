#include "tests/dos/dos_fixture.h"

#include "common/fixed_text.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vector>

namespace {

using dostest::DosFixture;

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
    const std::string host = f.tree.file("c/work/ab.txt", std::string(70000, 'x'));
    const timespec times[2] = {{0, UTIME_OMIT}, {1000000000, 0}}; // 2001-09-09 01:46:40 UTC
    utimensat(AT_FDCWD, host.c_str(), times, 0);
    setenv("TZ", "UTC", 1);
    tzset();
    dos::FindRecord rec;
    rec.bytes.fill(0);
    ASSERT_EQ(f.fs->find_first(rec, "C:\\WORK\\*.TXT", 0x16), 0);
    EXPECT_EQ(rec.bytes[21], dos::attr::ARCHIVE);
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
    EXPECT_EQ(enumerate(*f.fs, "C:\\WORK\\*"), (std::vector<std::string>{".", "..", "SUB"}));
}

TEST(Find, TheMaskChoosesKindsAsDosDoes) {
    DosFixture f;
    f.tree.file("c/plain.txt");
    f.tree.file("c/.hidden");
    f.tree.dir("c/dir");
    mkfifo(f.tree.path("c/pipe").c_str(), 0644);
    EXPECT_EQ(enumerate(*f.fs, "*.*", 0x16),
              (std::vector<std::string>{"HIDDEN~1", "DIR", "PIPE", "PLAIN.TXT"}));
    EXPECT_EQ(enumerate(*f.fs, "*.*", 0x00), (std::vector<std::string>{"PLAIN.TXT"}));
    EXPECT_EQ(enumerate(*f.fs, "*.*", dos::attr::DIRECTORY),
              (std::vector<std::string>{"DIR", "PLAIN.TXT"}));
    EXPECT_EQ(enumerate(*f.fs, "*.*", dos::attr::HIDDEN),
              (std::vector<std::string>{"HIDDEN~1", "PLAIN.TXT"}));
}

TEST(Find, Errors) {
    DosFixture f;
    f.tree.file("c/work/a.txt");
    dos::FindRecord rec;
    EXPECT_EQ(f.fs->find_first(rec, "C:\\WORK\\*.ZIP", 0x16), 2);
    EXPECT_EQ(f.fs->error(), 2);
    EXPECT_EQ(f.fs->find_next(rec), 18);
    EXPECT_EQ(f.fs->find_first(rec, "C:\\NOPE\\*.*", 0x16), 3);
    EXPECT_EQ(f.fs->find_first(rec, "C:\\WORK\\A.TXT\\*.*", 0x16), 3);
    EXPECT_EQ(f.fs->find_first(rec, "Q:\\*.*", 0x16), 15);
    ASSERT_EQ(f.fs->find_first(rec, "C:\\WORK\\A.TXT", 0x16), 0);
    EXPECT_EQ(f.fs->find_next(rec), 18);
    EXPECT_EQ(f.fs->find_next(rec), 18);
}

TEST(Find, TheListIsTakenWhenTheEnumerationStarts) {
    DosFixture f;
    f.tree.file("c/a.txt");
    f.tree.file("c/b.txt");
    dos::FindRecord rec;
    ASSERT_EQ(f.fs->find_first(rec, "*.TXT", 0x16), 0);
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
    ASSERT_EQ(f.fs->find_first(two, "*.TXT", 0x16), 0);
    ASSERT_EQ(f.fs->find_next(one), 0);
    EXPECT_EQ(one.name(), "B.TXT        ");
    ASSERT_EQ(f.fs->find_next(two), 0);
    EXPECT_EQ(two.name(), "B.TXT        ");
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
    EXPECT_EQ(dir->attr, dos::attr::DIRECTORY);
    EXPECT_FALSE(f.fs->stat("C:\\WORK\\NONE.TXT").has_value());
    EXPECT_EQ(f.fs->error(), 2);
}

} // namespace
