// What the lister lists, PKUNZIP reads: the same members from the same directory search, and
// extracted with the same bytes, for the archives on which the two readers used to part.
#include "tests/lister/reader/reader_world.h"
#include "zipfmt/zip_directory.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using readertest::World;

const std::string STUB = "MZ\xEF\x01" + std::string(12784 - 4, 'x');

void put32(std::string& bytes, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(v >> (8 * i));
}

std::uint32_t get32(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

TEST(BothReaders, ListTheSameMembersAndPkunzipExtractsThem) {
    const struct {
        const char* what;
        std::vector<std::string> zip_args; // the archive is "-": written streamed to a pipe
        bool stub;
        std::function<void(std::string&)> damage;
        bool unzip_extracts; // PKUNZIP leaves the extraction to unzip, which must read it too
    } cases[] = {
        {"plain", {}, false, nullptr, true},
        // The Zip64 end record is not where the locator says: right before the locator.
        {"Zip64 behind a stub", {"-fz"}, true, nullptr, true},
        // zip to a pipe states no directory offset here (the Zip64 mark, without Zip64
        // records): the offsets count from the archive's start, behind a stub too. unzip
        // reads this directory wrongly ("missing 4294965293 bytes"), so only the list.
        {"Zip64 streamed", {"-fz", "-"}, false, nullptr, false},
        {"Zip64 streamed behind a stub", {"-fz", "-"}, true, nullptr, false},
        // The directory's size stated 16 bytes short: it is found where the end record says.
        {"directory size wrong",
         {},
         false,
         [](std::string& b) {
             const std::size_t end = b.rfind("PK\x05\x06");
             put32(b, end + 12, get32(b, end + 12) - 16);
         },
         true},
        // A locator that names no Zip64 end record: the end record's own values stand.
        {"locator naming nothing",
         {},
         false,
         [](std::string& b) {
             const std::size_t end = b.rfind("PK\x05\x06");
             b.insert(end, std::string("PK\x06\x07", 4) + std::string(16, '\0'));
             put32(b, end + 16, 1);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        w.file("a.txt", "hello world\n");
        std::string numbers;
        for (int i = 1; i <= 1000; ++i) numbers += std::to_string(i) + "\n";
        w.file("b.txt", numbers);
        std::vector<std::string> args = c.zip_args;
        const bool streamed = !args.empty() && args.back() == "-";
        if (!streamed) args.push_back("MADE.ZIP");
        args.insert(args.end(), {"a.txt", "b.txt"});
        const std::string piped = w.zip(args);
        std::string bytes = streamed ? piped : w.bytes("MADE.ZIP");
        if (c.stub) bytes = STUB + bytes;
        if (c.damage) c.damage(bytes);
        w.file("ARC.ZIP", bytes);

        ASSERT_EQ(w.read("ARC.ZIP"), lister::ReadEnd::Listed);
        const auto dir = zipfmt::read_zip_directory(w.desk.tree.path("work/ARC.ZIP"));
        ASSERT_TRUE(dir);
        std::vector<std::string> names;
        for (const auto& m : dir->members) names.push_back(m.name);
        EXPECT_EQ(names, w.names());
        ASSERT_EQ(dir->members.size(), 2u);
        EXPECT_EQ(dir->members[1].size, w.dir.members.at(2).unpacked);
        EXPECT_EQ(dir->members[1].packed, w.dir.members.at(2).packed);

        const auto listed = w.desk.pkunzip(" -v ARC");
        EXPECT_EQ(listed.status, 0) << listed.output;
        EXPECT_NE(listed.output.find("b.txt"), std::string::npos) << listed.output;
        if (!c.unzip_extracts) continue;
        const auto out = w.desk.pkunzip(" ARC.ZIP C:\\OUT\\");
        EXPECT_EQ(out.output.find("cannot find"), std::string::npos) << out.output;
        EXPECT_TRUE(w.desk.tree.read("OUT/b.txt") == numbers) << out.output;
        EXPECT_EQ(w.desk.tree.read("OUT/a.txt"), "hello world\n");
    }
}

} // namespace
