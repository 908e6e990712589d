#include "zipfmt/zip_directory.h"

#include "archivers/common/member_sort.h"
#include "archivers/common/spawn.h"
#include "tests/testkit/temp_tree.h"

#include <gtest/gtest.h>

namespace {

using zipfmt::parse_zip_directory;

void put(std::string& b, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b += static_cast<char>(v >> (8 * i));
}

// An archive's tail as a writer of large archives lays it out: central entries whose sizes
// sit in Zip64 extra fields, the Zip64 end record and its locator, and an end record whose
// count and sizes are all ones. The local headers are left out: only the tail is read.
struct Zip64Tail {
    std::uint64_t size = 5'000'000'000;
    std::uint64_t packed = 4'300'000'000;
    std::string prefix; // bytes in front, as a self-extracting stub puts them

    std::string central(const std::string& name) const {
        std::string c;
        put(c, 0x02014b50, 4);
        put(c, 45, 2), put(c, 45, 2), put(c, 0, 2), put(c, 8, 2); // made by, needed, flags, method
        put(c, 0, 4), put(c, 0x12345678, 4);                      // time and date, CRC
        put(c, UINT32_MAX, 4), put(c, UINT32_MAX, 4);             // packed, size
        put(c, name.size(), 2), put(c, 4 + 24, 2), put(c, 0, 2);  // name, extra, comment
        put(c, 0, 2), put(c, 0, 2), put(c, 0, 4), put(c, UINT32_MAX, 4);
        c += name;
        put(c, 0x0001, 2), put(c, 24, 2);
        put(c, size, 8), put(c, packed, 8), put(c, 6'000'000'000, 8);
        return c;
    }

    std::string bytes(std::uint64_t count, bool adjusted = true) const {
        std::string cd;
        for (std::uint64_t i = 0; i < count; ++i) cd += central("m" + std::to_string(i));
        const std::uint64_t cd_at = 7'000'000'000; // as stated by the writer
        std::string b = prefix + cd;
        const std::uint64_t end64_at = (adjusted ? prefix.size() : 0) + cd_at + cd.size();
        put(b, 0x06064b50, 4), put(b, 44, 8), put(b, 45, 2), put(b, 45, 2), put(b, 0, 4);
        put(b, 0, 4), put(b, count, 8), put(b, count, 8), put(b, cd.size(), 8), put(b, cd_at, 8);
        put(b, 0x07064b50, 4), put(b, 0, 4), put(b, end64_at, 8), put(b, 1, 4);
        put(b, 0x06054b50, 4), put(b, 0, 4), put(b, UINT16_MAX, 2), put(b, UINT16_MAX, 2);
        put(b, UINT32_MAX, 4), put(b, UINT32_MAX, 4), put(b, 2, 2);
        return b + "hi";
    }
};

TEST(ZipDirectory, Zip64CountsAndSizesComeFromTheZip64Records) {
    for (const std::string prefix : {"", "#!stub\n"}) {
        const Zip64Tail tail{.prefix = prefix};
        for (const bool adjusted : {true, false}) {
            const auto dir = parse_zip_directory(tail.bytes(3, adjusted));
            ASSERT_TRUE(dir) << prefix << adjusted;
            ASSERT_EQ(dir->members.size(), 3u);
            EXPECT_EQ(dir->members[2].name, "m2");
            EXPECT_EQ(dir->members[2].order, 2u);
            EXPECT_EQ(dir->members[0].size, 5'000'000'000u);
            EXPECT_EQ(dir->members[0].packed, 4'300'000'000u);
            // The directory lies prefix bytes into the file where 7,000,000,000 is stated:
            // the local header is that much before its stated place (modulo 2^64).
            EXPECT_EQ(dir->members[0].header_offset,
                      6'000'000'000u + prefix.size() - 7'000'000'000u);
            EXPECT_EQ(dir->members[0].ratio_percent(), 14);
            EXPECT_EQ(dir->comment, "hi");
        }
    }
}

// Damage anywhere in what is read makes the file no archive, never a short member list.
TEST(ZipDirectory, DamagedTailsAreNoArchive) {
    const std::string good = Zip64Tail{}.bytes(2);
    const std::size_t end = good.size() - 24, locator = end - 20, end64 = locator - 56;
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::vector<Case> cases = {
        {"empty", ""},
        {"no end record", std::string(100, 'x')},
        {"cut inside the directory", good.substr(10)},
        {"more members than the directory holds", Zip64Tail{}.bytes(2)},
        {"Zip64 record missing", good},
    };
    cases[3].bytes.replace(end64 + 32, 8, std::string("\x03\0\0\0\0\0\0\0", 8));
    cases[4].bytes.replace(end64, 4, "XXXX");
    cases.push_back({"count beyond what the size could hold", good});
    cases.back().bytes.replace(end64 + 32, 8, std::string(8, '\xff'));
    for (const Case& c : cases) EXPECT_FALSE(parse_zip_directory(c.bytes)) << c.what;
}

// What zip writes, read from the file, also behind a stub whose offsets zip never adjusted.
TEST(ZipDirectory, ReadsRealArchivesFromTheirTail) {
    testkit::TempTree tree;
    tree.file("a.txt", "alpha alpha alpha alpha\n");
    tree.file("sub/b.txt", "beta\n");
    for (const bool zip64 : {false, true}) {
        const std::string zip = tree.path(zip64 ? "f.zip" : "p.zip");
        archivers::Run r({"zip", "-q", "-r", zip, "a.txt", "sub"});
        if (zip64) r.argv.push_back("-fz");
        r.cwd = tree.root();
        ASSERT_EQ(archivers::run(r).status, 0);
        const std::string stub =
            tree.file("stub.zip", "#!/bin/sh\nexit 0\n" + tree.read(zip.substr(zip.size() - 5)));
        for (const std::string& path : {zip, stub}) {
            const auto dir = zipfmt::read_zip_directory(path);
            ASSERT_TRUE(dir) << path;
            std::vector<std::string> names;
            for (const auto& m : dir->members) names.push_back(m.name);
            EXPECT_EQ(names, (std::vector<std::string>{"a.txt", "sub/", "sub/b.txt"})) << path;
            EXPECT_EQ(dir->members[0].size, 24u);
        }
    }
    EXPECT_FALSE(zipfmt::read_zip_directory(tree.path("a.txt")));
    EXPECT_FALSE(zipfmt::read_zip_directory(tree.path("sub")));
}

TEST(ZipDirectory, SortsByKeysWithoutCaseAndKeepsTiesInOrder) {
    std::vector<zipfmt::Member> m(4);
    const char* names[] = {"x/b.TXT", "A.doc", "c.txt", "y/B.txt"};
    for (std::size_t i = 0; i < m.size(); ++i) {
        m[i].name = names[i];
        m[i].order = i;
        m[i].size = 10 - i % 2;
    }
    const auto order = [&] {
        std::string s;
        for (const auto& x : m) s += std::to_string(x.order);
        return s;
    };
    archivers::sort_members(m, archivers::SortKey::Name, false);
    EXPECT_EQ(order(), "1032");
    archivers::sort_members(m, archivers::SortKey::Extension, true);
    EXPECT_EQ(order(), "2301");
    archivers::sort_members(m, archivers::SortKey::Size, false);
    EXPECT_EQ(order(), "3120");
    archivers::sort_members(m, archivers::SortKey::Original, false);
    EXPECT_EQ(order(), "0123");
}

} // namespace
