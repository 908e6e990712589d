// The help file is read as named, then from the directories of PATH.
#include "frame/help_file.h"

#include "tests/testkit/temp_tree.h"

#include <gtest/gtest.h>

namespace {

// The search path holds a directory that does not exist, an empty one, an empty entry and then
// bin, so the second read succeeds only if the first three are passed over. For
// C:\ELSEWHERE\QIX.HLP only the file name is looked up there.
TEST(HelpFile, FoundAsNamedThenAlongThePath) {
    testkit::TempTree tree;
    dos::FileSystem fs{dos::DriveTable{{'C', tree.path("c")}, {'Z', tree.root()}}, tree.dir("c")};
    tree.file("c/QIX/QIX.HLP", "@MMENU Main Menu\n");
    tree.file("bin/QIX.HLP", "@SETUP Program Setup\n");
    const std::string path = "/nowhere:" + tree.path("empty") + "::" + tree.path("bin");
    tree.dir("empty");
    const ui::HelpFileReader read = frame::help_file_reader(fs, path);
    EXPECT_EQ(read("C:\\QIX\\QIX.HLP"), "@MMENU Main Menu\n");
    EXPECT_EQ(read("C:\\ELSEWHERE\\QIX.HLP"), "@SETUP Program Setup\n");
    EXPECT_EQ(read("C:\\QIX\\OTHER.HLP"), std::nullopt);
    EXPECT_EQ(read(""), std::nullopt);
}

} // namespace
