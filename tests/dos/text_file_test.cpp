/*
 * Reads and writes DOS text files line by line through dos::TextFile and compares the bytes left
 * on the host. Lines are read with next() and appended with add(), and changes are checked once
 * the object is closed or destroyed. Errors are reported through the FileSystem the TextFile was
 * built on.
 */
#include "dos/text_file.h"
#include "tests/dos/dos_fixture.h"

#include <gtest/gtest.h>

namespace {

using dostest::DosFixture;

TEST(TextFile, WritesCrLfAndReadsEitherEnding) {
    DosFixture f;
    {
        // The block ends this object's life, which completes the file without a call to close()
        // before its bytes are compared.
        dos::TextFile t(*f.fs);
        t.create("QIX.BAT");
        EXPECT_EQ(f.fs->error(), 0);
        t.add("@ECHO OFF");
        t.add("CD \\WORK");
    }
    EXPECT_EQ(f.tree.read("c/QIX.BAT"), "@ECHO OFF\r\nCD \\WORK\r\n");
    f.tree.file("c/mixed.txt", "one\r\ntwo\nthree");
    dos::TextFile t(*f.fs);
    t.open("MIXED.TXT");
    ASSERT_TRUE(t.is_open());
    std::vector<std::string> lines;
    while (auto line = t.next()) lines.push_back(*line);
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three"}));
    t.close();
    EXPECT_EQ(f.tree.read("c/mixed.txt"), "one\r\ntwo\nthree"); // unchanged, not rewritten
    // A text cut after a last CR: the CR ends the line and is not written twice.
    f.tree.file("c/cut.txt", "four\r");
    t.open("CUT.TXT");
    // Reading to the end first leaves add() to append after "four".
    EXPECT_EQ(t.next().value_or("?"), "four");
    t.add("five");
    t.close();
    EXPECT_EQ(f.tree.read("c/cut.txt"), "four\r\nfive\r\n");
}

TEST(TextFile, CtrlZEndsTheText) {
    DosFixture f;
    f.tree.file("c/old.txt", "kept\r\nlast\r\n\x1A\x1A garbage\r\n");
    dos::TextFile t(*f.fs);
    t.open("OLD.TXT");
    std::vector<std::string> lines;
    while (auto line = t.next()) lines.push_back(*line);
    // The first Ctrl-Z (0x1A) ends the reading, so the garbage line after it is not returned.
    EXPECT_EQ(lines, (std::vector<std::string>{"kept", "last"}));
}

TEST(TextFile, EmptyRemoveAndErrors) {
    DosFixture f;
    f.tree.file("c/list.bat", "a\r\nb\r\n");
    dos::TextFile t(*f.fs);
    t.open("LIST.BAT");
    t.empty();
    // Since empty() dropped a and b, this becomes the sole line.
    t.add("c");
    t.close();
    EXPECT_EQ(f.tree.read("c/list.bat"), "c\r\n");
    t.remove("LIST.BAT");
    EXPECT_EQ(f.fs->error(), 0);
    EXPECT_FALSE(f.tree.exists("c/list.bat"));
    t.remove("LIST.BAT");
    EXPECT_EQ(f.fs->error(), 2);
    t.open("NODIR\\X.BAT");
    EXPECT_EQ(f.fs->error(), 3);
    EXPECT_FALSE(t.is_open());
    // The failed open left no file, so add() reports that instead of keeping error 3.
    t.add("x");
    EXPECT_EQ(f.fs->error(), dos::err::FILE_NOT_OPEN);
}

} // namespace
