// The DOS programs started from a shell: the arguments become the command tail, as DOS names,
// and the working directory the current DOS directory.
#include "archivers/common/shell_tail.h"
#include "tests/archivers/archiver_run.h"

#include <gtest/gtest.h>
#include <unistd.h>

using archiver_tests::Desk;

namespace {

// Runs a program of the build from a shell in C:\WORK: arguments, no tail in the environment.
archivers::Outcome from_shell(Desk& d, const std::string& exe, std::vector<std::string> args) {
    args.insert(args.begin(), archiver_tests::program(exe));
    archivers::Run r(args);
    r.cwd = d.work;
    r.env = {{"QIX_TAIL", ""},
             {"QIX_DRIVE", ""},
             {"QIX_CWD_C", ""},
             {"QIX_DRIVES", "C=" + d.tree.root()}};
    r.capture = true;
    return archivers::run(r);
}

} // namespace

TEST(ShellTail, ArgumentsBecomeDosWords) {
    Desk d;
    d.tree.file("work/a.zip");
    d.tree.file("work/my notes.txt");
    d.tree.file("work/sub/b.txt");
    d.tree.file("other/c.txt");
    const std::string root = d.tree.root();
    struct Case {
        std::string arg, word;
    } cases[] = {
        {"a.zip", "A.ZIP"},
        {"my notes.txt", "MYNOTE~1.TXT"}, // one word, under its alias
        {"sub/b.txt", "SUB\\B.TXT"},
        {"sub/", "SUB\\"},
        {"../other/c.txt", "C:\\OTHER\\C.TXT"},
        {root + "/work/a.zip", "C:\\WORK\\A.ZIP"},
        {"sub/new.zip", "SUB\\new.zip"}, // a new name in an existing directory
        {"none/x.txt", "none/x.txt"},
        {"-v", "-v"},
        {"/EXIT=3", "/EXIT=3"},
        {"@list", "@list"},
    };
    ASSERT_EQ(::chdir(d.work.c_str()), 0);
    dos::FileSystem fs({{'C', root}}, d.work);
    for (const Case& c : cases)
        EXPECT_EQ(archivers::shell_tail(fs, {c.arg}), " " + c.word) << c.arg;
    EXPECT_EQ(archivers::shell_tail(fs, {"-a", "a.zip", "*.TXT"}), " -a A.ZIP *.TXT");
    EXPECT_EQ(archivers::shell_tail(fs, {}), "");
}

TEST(ShellTail, Zip2exeFromAShellMakesTheProgramBesideTheArchive) {
    Desk d;
    d.tree.file("work/a.txt", "alpha\n");
    ASSERT_EQ(from_shell(d, "PKZIP.EXE", {"A.ZIP", "a.txt"}).status, 0);
    const auto out = from_shell(d, "ZIP2EXE.EXE", {"A.ZIP"});
    EXPECT_EQ(out.status, 0) << out.output;
    EXPECT_TRUE(d.tree.exists("work/A.EXE")) << out.output;
    EXPECT_EQ(out.output.find(d.tree.root()), std::string::npos) << out.output;
}
