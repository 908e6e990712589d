/*
 * Checks reading and seeking in a file opened by its DOS name, and the error codes that a failed
 * open or read leaves in the file system object.
 */
#include "dos/binary_file.h"
#include "tests/dos/dos_fixture.h"

#include <gtest/gtest.h>

namespace {

using dostest::DosFixture;

TEST(BinaryFile, ReadsAndSeeks) {
    DosFixture f;
    f.tree.file("c/arc.zip", std::string("PK\x03\x04", 4) + "0123456789");
    dos::BinaryFile file(*f.fs);
    file.open("ARC.ZIP");
    ASSERT_TRUE(file.is_open());
    EXPECT_EQ(file.size(), 14u);
    char head[4];
    EXPECT_EQ(file.read(head, 4), 4u);
    EXPECT_EQ(std::string(head, 4), std::string("PK\x03\x04", 4));
    file.seek(12);
    char tail[8];
    EXPECT_EQ(file.read(tail, 8), 2u); // fewer at the end
    EXPECT_EQ(std::string(tail, 2), "89");
    EXPECT_EQ(f.fs->error(), 0);
    // 12 plus the 2 bytes really read, not the 8 asked for.
    EXPECT_EQ(file.position(), 14u);
    // Seeking beyond the end is allowed; the read there just gives nothing.
    file.seek(100);
    EXPECT_EQ(file.read(tail, 8), 0u);
}

TEST(BinaryFile, OpenErrors) {
    DosFixture f;
    f.tree.dir("c/sub");
    dos::BinaryFile file(*f.fs);
    // The DOS codes for file not found, path not found, access denied and invalid drive.
    for (const auto& [name, error] : {std::pair{"MISSING.ZIP", 2}, std::pair{"NODIR\\A.ZIP", 3},
                                      std::pair{"SUB", 5}, std::pair{"Q:\\A.ZIP", 15}}) {
        file.open(name);
        EXPECT_EQ(f.fs->error(), error) << name;
        EXPECT_FALSE(file.is_open()) << name;
    }
    char byte;
    EXPECT_EQ(file.read(&byte, 1), 0u);
    EXPECT_EQ(f.fs->error(), dos::err::INVALID_HANDLE);
}

} // namespace
