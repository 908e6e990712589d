// The help file is read as named, then from the directories of PATH.
#include "app/help_file.h"

#include "tests/testkit/temp_tree.h"

#include <gtest/gtest.h>

namespace {

TEST(HelpFile, FoundAsNamedThenAlongThePath) {
    testkit::TempTree tree;
    dos::FileSystem fs{dos::DriveTable{{'C', tree.path("c")}, {'Z', tree.root()}}, tree.dir("c")};
    tree.file("c/QIX/QIX.HLP", "@MMENU Main Menu\n");
    tree.file("bin/QIX.HLP", "@SETUP Program Setup\n");
    // The search has to get past a missing directory, an empty one and an empty element (between
    // the two colons) before it reaches bin.
    const std::string path = "/nowhere:" + tree.path("empty") + "::" + tree.path("bin");
    tree.dir("empty");
    const ui::HelpFileReader read = frame::help_file_reader(fs, path);
    EXPECT_EQ(read("C:\\QIX\\QIX.HLP"), "@MMENU Main Menu\n");
    // Nothing exists under C:\ELSEWHERE, so the text can only come from bin: the directory is
    // dropped and the bare file name is looked for.
    EXPECT_EQ(read("C:\\ELSEWHERE\\QIX.HLP"), "@SETUP Program Setup\n");
    EXPECT_EQ(read("C:\\QIX\\OTHER.HLP"), std::nullopt);
    EXPECT_EQ(read(""), std::nullopt);
}

// PATH in either form the command interpreter takes, also with directories no drive maps.
TEST(HelpFile, PathIsSearchedTheWayTheInterpreterSearchesIt) {
    testkit::TempTree tree;
    // Only C is mapped, so the directory "outside" has no DOS name, and its lower-case file must
    // still answer to QIX.HLP.
    dos::FileSystem fs{dos::DriveTable{{'C', tree.path("c")}}, tree.dir("c")};
    tree.file("c/HP/QIX.HLP", "@MMENU in C:\\HP\n");
    tree.file("outside/qix.hlp", "@MMENU outside the drives\n");
    tree.dir("c/EMPTY");
    struct Case {
        std::string path;
        std::optional<std::string> found;
    } cases[] = {
        {"C:\\EMPTY;C:\\HP;C:\\", "@MMENU in C:\\HP\n"},
        {tree.path("c/EMPTY") + ":" + tree.path("outside"), "@MMENU outside the drives\n"},
        {"C:\\EMPTY", std::nullopt},
    };
    // C:\QIX\QIX.HLP itself is never made, so each result comes from the path alone.
    for (const Case& c : cases)
        EXPECT_EQ(frame::help_file_reader(fs, c.path)("C:\\QIX\\QIX.HLP"), c.found) << c.path;
}

} // namespace
