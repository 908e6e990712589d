// Archives as other programs leave them, that unzip reads all the same: bytes glued in front
// by cat, a directory size stated wrongly, members whose size fields are wrong. PKUNZIP and
// PKZIP read them as unzip does, and keep every file that comes out whole.
#include "tests/archivers/archiver_run.h"
#include "tests/testkit/named_archives.h"

#include <gtest/gtest.h>

using archiver_tests::Desk;
using testkit::NamedMember;

namespace {

const std::string CAFE = "caf\xC3\xA9.txt"; // café.txt, as UTF-8

std::vector<NamedMember> mixed_names() {
    return {{"PLAIN.TXT", "plain\n"}, {CAFE, "coffee\n", 0x0800}};
}

void put32(std::string& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(v >> (8 * i));
}

TEST(DamagedArchives, BytesGluedInFrontFindEveryMember) {
    Desk d;
    d.tree.file("work/GLUED.ZIP",
                std::string(1000, '#') + "\n" + testkit::named_archive(mixed_names()));
    const auto tested = d.pkunzip(" -t GLUED");
    EXPECT_EQ(tested.output.find("cannot be read"), std::string::npos) << tested.output;
    const auto out = d.pkunzip(" GLUED OUT\\");
    EXPECT_EQ(out.output.find("cannot be read"), std::string::npos) << out.output;
    EXPECT_EQ(d.tree.read("work/OUT/PLAIN.TXT"), "plain\n") << out.output;
    EXPECT_EQ(d.tree.read("work/OUT/" + CAFE), "coffee\n") << out.output;
}

// An end record stating the directory 16 bytes short, as in Go's test-baddirsz.zip.
TEST(DamagedArchives, AWrongDirectorySizeIsReadAsUnzipReadsIt) {
    Desk d;
    std::string bytes = testkit::named_archive(mixed_names());
    const std::size_t end = bytes.rfind("PK\x05\x06");
    const std::uint32_t size = static_cast<unsigned char>(bytes[end + 12]);
    put32(bytes, end + 12, size - 16);
    d.tree.file("work/BADDIR.ZIP", bytes);
    for (const std::string tail : {" -v BADDIR", " -t BADDIR", " BADDIR OUT\\"}) {
        const auto out = d.pkunzip(tail);
        EXPECT_EQ(out.output.find("cannot find"), std::string::npos) << tail << out.output;
    }
    EXPECT_EQ(d.tree.read("work/OUT/PLAIN.TXT"), "plain\n");
    EXPECT_EQ(d.tree.read("work/OUT/" + CAFE), "coffee\n");
    const auto viewed = d.pkzip(" -v BADDIR");
    EXPECT_EQ(viewed.status, 0) << viewed.output;
    EXPECT_NE(viewed.output.find("PLAIN.TXT"), std::string::npos) << viewed.output;
}

// A file that is there but no archive is not reported missing.
TEST(DamagedArchives, AFileThatIsNoArchiveIsNotMissing) {
    Desk d;
    d.tree.file("work/TEXT.ZIP", "just text\n");
    const auto out = d.pkunzip(" TEXT");
    EXPECT_NE(out.status, 0);
    EXPECT_EQ(out.output.find("cannot find"), std::string::npos) << out.output;
    EXPECT_NE(out.output.find("TEXT.ZIP"), std::string::npos) << out.output;
}

// A stored member whose size exceeds its stored size, in the local header and the central
// entry alike (in 32 bits, or off by exactly 4 GiB in the Zip64 field): unzip extracts the
// stored bytes whole and warns, and a file whose CRC-32 is the member's stays.
TEST(DamagedArchives, MembersWithWrongSizesThatComeOutWholeAreKept) {
    const std::uint64_t real = 11;
    const struct {
        const char* what;
        std::uint64_t size; // as the member states it
    } cases[] = {{"5 bytes over", real + 5},
                 {"off by a whole 2^31", real + 0x80000000u},
                 {"off by 4 GiB in the Zip64 field", real + (std::uint64_t{1} << 32)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Desk d;
        const bool wide = c.size > UINT32_MAX;
        const std::string zip64 =
            wide ? testkit::le_bytes(1, 2) + testkit::le_bytes(8, 2) + testkit::le_bytes(c.size, 8)
                 : "";
        std::string bytes = testkit::named_archive({{"SIZED.TXT", "sized data\n", 0, zip64}});
        const std::size_t central = bytes.find("PK\x01\x02");
        for (const std::size_t at : {std::size_t{22}, central + 24})
            put32(bytes, at, wide ? UINT32_MAX : static_cast<std::uint32_t>(c.size));
        d.tree.file("work/SIZED.ZIP", bytes);
        const auto out = d.pkunzip(" SIZED OUT\\");
        EXPECT_EQ(out.output.find("not written whole"), std::string::npos) << out.output;
        EXPECT_EQ(d.tree.read("work/OUT/SIZED.TXT"), "sized data\n") << out.output;
    }
}

} // namespace
