/*
 * Reads archives through World::read and checks the end code, member table, kind text and total
 * that read_directory leaves in World::dir. Some archives come from Info-ZIP's zip or from
 * ZIP2EXE; the others are put together from bytes to reach cuts, sizes and orders of entries that
 * are hard to get from a tool. A World has its own tree, so the cases do not see each other's
 * files, but a second read in the same World replaces the result of the first.
 */
#include "tests/lister/reader/reader_world.h"
#include "tests/lister/reader/zip_bytes.h"

#include <gtest/gtest.h>

namespace {

using lister::ReadEnd;
using readertest::World;
using zipbytes::Local;
using zipbytes::zip_archive;

// In archive order, which names() has to reproduce.
const std::vector<std::string> THREE{"a.txt", "docs/b.txt", "c"};

// Three members: 12 bytes, 3893 bytes of numbers, and an empty one.
void make_three(World& w) {
    w.file("a.txt", "hello world\n");
    std::string numbers;
    // The numbers 1 to 9 give 9 digits, 10 to 99 give 180, 100 to 999 give 2700 and 1000 gives 4;
    // with 1000 line ends that makes 3893 bytes.
    for (int i = 1; i <= 1000; ++i) numbers += std::to_string(i) + "\n";
    w.file("docs/b.txt", numbers);
    w.file("c", "");
}

void expect_three(const World& w, const std::string& kind) {
    EXPECT_EQ(w.names(), THREE);
    EXPECT_EQ(w.dir.kind.str(), kind);
    // A wrong count ends the helper here, before at() is asked for members 1 to 3; positions count
    // from 1.
    ASSERT_EQ(w.dir.members.count(), 3u);
    EXPECT_EQ(w.dir.members.at(1).unpacked, 12u);
    EXPECT_EQ(w.dir.members.at(2).unpacked, 3893u);
    EXPECT_EQ(w.dir.members.at(3).unpacked, 0u);
    EXPECT_EQ(w.dir.members.at(3).method, 0); // an empty file is stored
    EXPECT_EQ(w.dir.total, 12u + 3893u);
    // A packed size strictly between 0 and 3893 shows that it was really found, also for the forms
    // that keep it outside the fixed header fields.
    EXPECT_GT(w.dir.members.at(2).packed, 0u);
    EXPECT_LT(w.dir.members.at(2).packed, 3893u);
    for (std::size_t n = 1; n <= 3; ++n) EXPECT_FALSE(w.dir.members.at(n).tagged());
}

TEST(ReadDirectory, ThreeMembersEndingAtTheCentralDirectory) {
    World w;
    make_three(w);
    // With -D zip adds no entries for directories, so docs/ does not become a fourth member.
    w.zip({"-D", "ARC.ZIP", "a.txt", "docs/b.txt", "c"});
    ASSERT_EQ(w.read("ARC.ZIP"), ReadEnd::Listed);
    expect_three(w, "a ZIP File");
}

// Streamed members (sizes in a descriptor after the data) and Zip64 members (sizes in the
// extra field) list exactly like plain ones.
TEST(ReadDirectory, StreamedAndZip64MembersAreSizedAndEveryOneListed) {
    // The first form streams, the second forces Zip64 with -fz, and the third does both.
    const std::vector<std::vector<std::string>> forms{{"-"}, {"-fz", "ARC.ZIP"}, {"-fz", "-"}};
    for (const auto& form : forms) {
        World w;
        make_three(w);
        std::vector<std::string> args = form;
        args.insert(args.end(), {"-D", "a.txt", "docs/b.txt", "c"});
        const std::string out = w.zip(args);
        // With - as the archive zip writes no file itself, so its captured output is stored under
        // the name that is read below.
        if (form.back() == "-") w.file("ARC.ZIP", out);
        ASSERT_EQ(w.read("ARC.ZIP"), ReadEnd::Listed) << form.front();
        SCOPED_TRACE(form.front());
        expect_three(w, "a ZIP File");
    }
}

// The size must be at least the length of the signature, or the unsigned difference wraps round to
// a huge count.
std::string padded_stub(const std::string& signature, std::size_t size) {
    return signature + std::string(size - signature.size(), 'x');
}

TEST(ReadDirectory, SelfExtractingStubs) {
    // The two bytes after MZ decide the kind: EF 01 gives "an SFX File", 76 01 gives "an SFX JR
    // File".
    const struct {
        std::string stub;
        std::string kind;
    } cases[] = {
        {padded_stub("MZ\xEF\x01", 12784), "an SFX File"},
        {padded_stub("MZ\x76\x01", 2934), "an SFX JR File"},
        // ZIP2EXE's stub without the offsets adjusted: the archive is found all the same.
        {readertest::host_file("/usr/bin/unzipsfx"), "an SFX File"},
    };
    for (const auto& c : cases) {
        World w;
        make_three(w);
        w.zip({"-D", "ARC.ZIP", "a.txt", "docs/b.txt", "c"});
        w.file("ARC.EXE", c.stub + w.bytes("ARC.ZIP"));
        ASSERT_EQ(w.read("ARC.EXE"), ReadEnd::Listed) << c.kind;
        expect_three(w, c.kind);
    }
}

TEST(ReadDirectory, ProgramsMadeByZip2exe) {
    World w;
    make_three(w);
    w.zip({"-D", "ARC.ZIP", "a.txt", "docs/b.txt", "c"});
    // The archive is named without its extension, and the program made from it is read as ARC.EXE.
    ASSERT_EQ(w.desk.run("ZIP2EXE.EXE", " ARC").status, 0);
    ASSERT_EQ(w.read("ARC.EXE"), ReadEnd::Listed);
    expect_three(w, "an SFX File");
}

TEST(ReadDirectory, FilesWithoutALocalHeaderAtTheStart) {
    // Starting with PK, or with a known stub signature, is not enough: without a local header
    // where the walk begins, the end is NoHeader and the table stays empty.
    const struct {
        std::string what;
        std::string bytes;
    } cases[] = {
        {"an empty archive", zipbytes::END_ONLY},
        {"an empty file", ""},
        {"a text file", "PK is not enough\r\n"},
        {"a DOS program of another layout", padded_stub("MZ\x90\x00", 13000)},
        {"a large stub without an archive behind it", padded_stub("MZ\xEF\x01", 20000)},
        {"a host program without an archive", readertest::host_file("/usr/bin/unzipsfx")},
    };
    for (const auto& c : cases) {
        World w;
        w.file("X.ZIP", c.bytes);
        EXPECT_EQ(w.read("X.ZIP"), ReadEnd::NoHeader) << c.what;
        EXPECT_EQ(w.dir.members.count(), 0u) << c.what;
    }
}

TEST(ReadDirectory, AnArchiveThatCannotBeOpened) {
    World w;
    w.file("OLD.ZIP", zip_archive({Local{.name = "A"}}));
    // This reading fills the directory, so that the failing one has something to clear.
    ASSERT_EQ(w.read("OLD.ZIP"), ReadEnd::Listed);
    EXPECT_EQ(w.read("MISSING.ZIP"), ReadEnd::CannotOpen);
    EXPECT_EQ(w.fs.error(), dos::err::FILE_NOT_FOUND);
    EXPECT_EQ(w.dir.members.count(), 0u); // the last reading is gone
    EXPECT_TRUE(w.dir.kind.blank());
}

TEST(ReadDirectory, HeaderCutShortByTheEndOfTheFile) {
    // A header cut short still counts as a member, with whatever was there to read. The first has
    // ten bytes, which end just after method 8, so its name is empty; the second announces a name
    // of 40 bytes of which only the four of NAME exist.
    const struct {
        std::string what;
        std::string bytes;
        std::string stored;
        std::uint16_t method;
    } cases[] = {
        {"in its fixed part", std::string("PK\x03\x04\x14\x00\x00\x00\x08\x00", 10), "", 8},
        {"in its name",
         "PK\x03\x04" + std::string(22, '\0') + zipbytes::le(40, 2) + std::string("\0\0NAME", 6),
         "NAME", 0},
    };
    for (const auto& c : cases) {
        World w;
        w.file("CUT.ZIP", c.bytes);
        ASSERT_EQ(w.read("CUT.ZIP"), ReadEnd::Listed) << c.what;
        EXPECT_EQ(w.names(), std::vector<std::string>{c.stored}) << c.what;
        EXPECT_EQ(w.dir.members.at(1).method, c.method) << c.what;
    }
}

// Archives built to mislead the walk: it lists what the headers say and always ends.
TEST(ReadDirectory, HostileSizesEndTheWalk) {
    Local data{.name = "A", .data = "abc"};
    // local_record writes this field as it is given and does not measure the data. The 3 takes the
    // walk just past "abc" to whatever a case puts there.
    data.packed = 3;
    Local huge_zip64{.packed = 0xFFFFFFFF, .unpacked = 0xFFFFFFFF, .name = "B"};
    huge_zip64.extra = "\x01\x00\x10\x00" + zipbytes::le(0xFFFFFFFFFFFFFFF0, 8) +
                       zipbytes::le(0xFFFFFFFFFFFFFFF0, 8);
    Local past_end{.packed = 0xFFFFFFF0, .name = "C"};
    const struct {
        std::string what;
        std::string bytes;
        // The members reached before the walk stops. The size of C leads past the end, so the good
        // archive behind it is not seen; D is streamed and no central directory gives its size, so
        // the A behind it is not seen either.
        std::vector<std::string> names;
    } cases[] = {
        // The stub's signature where the next header should be does not send it back.
        {"a stub signature after a member",
         padded_stub("MZ\xEF\x01", 12784) + zipbytes::local_record(data) +
             padded_stub("MZ\xEF\x01", 30),
         {"A"}},
        {"Zip64 sizes near the largest position",
         zipbytes::local_record(huge_zip64) + "PK\x03\x04",
         {"B"}},
        {"a size past the end", zipbytes::local_record(past_end) + zip_archive({data}), {"C"}},
        {"a streamed member and no central directory",
         zipbytes::local_record({.flags = 8, .name = "D", .data = "xyz"}) +
             zipbytes::local_record(data),
         {"D"}},
        {"garbage after a member", zipbytes::local_record(data) + "PK\x03\x05", {"A"}},
    };
    for (const auto& c : cases) {
        World w;
        w.file("BAD.ZIP", c.bytes);
        // One header was read in each case, so the end is Listed and not NoHeader.
        ASSERT_EQ(w.read("BAD.ZIP"), ReadEnd::Listed) << c.what;
        EXPECT_EQ(w.names(), c.names) << c.what;
    }
}

// Descriptors with and without their signature, with 4- and 8-byte sizes; the central
// directory in archive order or not.
TEST(ReadDirectory, DataDescriptorsOfEveryForm) {
    const std::string crc = zipbytes::le(0x12345678, 4);
    // The forms are 12, 16, 20 and 24 bytes long, so the size in the failure messages tells them
    // apart. All state 3 packed and 9 unpacked bytes.
    const std::string descriptors[] = {
        crc + zipbytes::le(3, 4) + zipbytes::le(9, 4),
        "PK\x07\x08" + crc + zipbytes::le(3, 4) + zipbytes::le(9, 4),
        crc + zipbytes::le(3, 8) + zipbytes::le(9, 8),
        "PK\x07\x08" + crc + zipbytes::le(3, 8) + zipbytes::le(9, 8),
    };
    for (const std::string& descriptor : descriptors) {
        // When reversed, the central directory begins with THREE while its offsets still point to
        // the right records; the names must come out in the order of the records.
        for (const bool reversed : {false, true}) {
            std::vector<Local> members;
            for (const char* name : {"ONE", "TWO", "THREE"})
                members.push_back({.flags = 8,
                                   .method = 8,
                                   .name = name,
                                   .data = "xyz",
                                   .descriptor = descriptor,
                                   .real_unpacked = 9});
            World w;
            w.file("S.ZIP", zip_archive(members, reversed));
            ASSERT_EQ(w.read("S.ZIP"), ReadEnd::Listed) << descriptor.size();
            EXPECT_EQ(w.names(), (std::vector<std::string>{"ONE", "TWO", "THREE"}))
                << descriptor.size();
            EXPECT_EQ(w.dir.members.at(3).packed, 3u);
            // Three members of 9 bytes. The local headers state 0, so the sizes can only come from
            // the descriptors or the central directory.
            EXPECT_EQ(w.dir.total, 27u);
        }
    }
}

// More members than a signed 16-bit count holds, more bytes than a 32-bit total holds.
TEST(ReadDirectory, CountAndTotalAreWide) {
    // A signed 16-bit count ends at 32767, and 40000 times 268435456 is 10737418240000, far above
    // the 32-bit limit of 4294967295.
    constexpr std::size_t COUNT = 40000;
    std::string bytes;
    // The packed size stays 0 and there is no data, so each header directly follows the one
    // before.
    for (std::size_t i = 0; i < COUNT; ++i)
        bytes += zipbytes::local_record({.unpacked = 0x10000000, .name = std::to_string(i)});
    World w;
    w.file("MANY.ZIP", bytes);
    ASSERT_EQ(w.read("MANY.ZIP"), ReadEnd::Listed);
    EXPECT_EQ(w.dir.members.count(), COUNT);
    // Names count from 0 and positions from 1, so member 40000 is "39999".
    EXPECT_EQ(w.dir.members.at(COUNT).stored(), std::to_string(COUNT - 1));
    EXPECT_EQ(w.dir.total, COUNT * 0x10000000ull);
}

} // namespace
