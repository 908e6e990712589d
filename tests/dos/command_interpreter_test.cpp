#include "dos/shell/command_interpreter.h"

#include "tests/testkit/temp_tree.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const std::string FIXTURES = std::string(QIX_BINARY_DIR) + "/tests/fixtures/dos";

// C: and E: are folders of a temporary tree, D: holds the fixture programs. Standard output
// and error of every command land in one scratch file that the test reads back.
struct Interpreter : ::testing::Test {
    // The members are built in the order written, and later ones use earlier ones: the folders
    // need the tree, fs needs the folders, and shell needs fs and both descriptors. Moving shell
    // up would hand it values not yet set.
    testkit::TempTree tree;
    std::string c = tree.dir("c");
    std::string e = tree.dir("e");
    dos::FileSystem fs{dos::DriveTable{{'C', c}, {'D', FIXTURES}, {'E', e}}, c};
    // Close-on-exec keeps this descriptor itself out of the programs started; they get the file as
    // a standard stream, not as an extra open descriptor.
    int out = ::open(tree.file("out.txt").c_str(), O_RDWR | O_CLOEXEC);
    int in = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    int clears = 0;
    // The callback stands for the screen's own clearing and counts its calls, as CLS writes
    // nothing to the output then.
    dos::CommandInterpreter shell{fs, {in, out, out}, [this] { ++clears; }};

    ~Interpreter() override {
        ::close(out);
        ::close(in);
    }

    // Runs a line; what it wrote.
    std::string run(std::string_view line) {
        ::ftruncate(out, 0);
        ::lseek(out, 0, SEEK_SET);
        // The file is emptied and rewound before this. Truncating alone would leave the old offset
        // in place, and the next output would begin after a run of zero bytes.
        status = shell.run(line);
        return tree.read("out.txt");
    }
    // A program under a DOS name in the tree.
    void program(const std::string& rel, const std::string& fixture = "TAIL.EXE") {
        // copy_file takes the permissions along, so the copy can be executed like the fixture.
        std::filesystem::copy_file(FIXTURES + "/" + fixture, tree.path(rel));
    }
    int status = 0;
};

TEST_F(Interpreter, ADosProgramGetsItsTailUntouchedInTheEnvironmentOnly) {
    const std::string output = run("D:\\TAIL.EXE -^ -sOpen Sesame  A.ZIP");
    EXPECT_THAT(output, HasSubstr("TAIL=[ -^ -sOpen Sesame  A.ZIP]\n"));
    // Only its own path on the argument list: the password is not there for all to read.
    EXPECT_THAT(output, HasSubstr("ARGC=1\n"));
    EXPECT_EQ(status, 0);

    EXPECT_THAT(run("d:\\tail"), HasSubstr("TAIL=[]\n"));
    // The slash ends the command's name, so the tail starts with it and has no blank in front.
    EXPECT_THAT(run("D:\\TAIL/h"), HasSubstr("TAIL=[/h]\n"));
}

TEST_F(Interpreter, ADosProgramIsExecutedDirectlyAsBinaryOrScript) {
    tree.file("c/SCRIPT.EXE", "#!/bin/sh\nprintf '<%s>' \"$QIX_TAIL\" \"$#\"\n");
    std::filesystem::permissions(tree.path("c/SCRIPT.EXE"), std::filesystem::perms::owner_all);
    // printf repeats its format for each argument: first the tail, with ; and $HOME unexpanded,
    // then the script's argument count, which is 0.
    EXPECT_EQ(run("SCRIPT a;b $HOME"), "< a;b $HOME><0>");

    // Executable by its mode, but in no format the kernel can load. The C library's execvp would
    // pass such a file to /bin/sh; here the failure must be reported in DOS words instead.
    tree.file("c/PLAIN.COM", "no header at all");
    std::filesystem::permissions(tree.path("c/PLAIN.COM"), std::filesystem::perms::owner_all);
    EXPECT_EQ(run("PLAIN"), "Error in EXE file\r\n");
}

// Not handed the terminal, a program leads a session of its own: nothing it starts (zip asking
// for a password) can reach a terminal that nobody is reading.
TEST_F(Interpreter, AProgramNotHandedTheTerminalHasASessionOfItsOwn) {
    tree.file("c/SESSION.EXE",
              "#!/bin/sh\nread -r pid comm state ppid pgrp sid rest </proc/$$/stat\n"
              "[ \"$sid\" = \"$$\" ] && echo own || echo shared\n");
    std::filesystem::permissions(tree.path("c/SESSION.EXE"), std::filesystem::perms::owner_all);
    EXPECT_EQ(run("SESSION"), "own\n");
}

TEST_F(Interpreter, ADosProgramSeesTheDosViewOfTheDrives) {
    tree.dir("c/work");
    tree.dir("e/x");
    run("CD WORK");
    run("CD E:\\X");
    // Without a backslash, D:TAIL is looked for in the current directory of D:, here its root. CD
    // E:\X before it changed the directory of E: but left C: as the current drive.
    const std::string output = run("D:TAIL");
    EXPECT_THAT(output, HasSubstr("DRIVE=C\n"));
    EXPECT_THAT(output, HasSubstr("CWD_C=\\WORK\n"));
    EXPECT_THAT(output, HasSubstr("CWD_D=\\\n"));
    EXPECT_THAT(output, HasSubstr("DRIVES=C=" + c + ";D=" + FIXTURES + ";E=" + e + "\n"));
    // The host directory keeps its real spelling, work, where the DOS view says WORK.
    EXPECT_THAT(output, HasSubstr("HOST_CWD=" + c + "/work\n"));
}

TEST_F(Interpreter, FileNamesReachProgramsWithoutAnyShell) {
    const std::string odd = "my file; $HOME 'q' \"d\" `touch PWNED`.txt";
    tree.file("c/" + odd, "x");
    tree.file("c/$'`&{}.TXT", "y");
    // A name with blanks cannot be given as one word on the line, so the test uses the short name
    // that the listing gives the file.
    std::string alias;
    const auto listing = fs.list("C:\\");
    ASSERT_TRUE(listing);
    for (const dos::DirEntry& entry : *listing)
        if (entry.host_name == odd) alias = entry.name;
    ASSERT_FALSE(alias.empty());

    // For a host program, words that name existing files become host paths, and the others,
    // switches included, arrive as they were typed, one argument each. QIX_TAIL is not set for it.
    const std::string args =
        run("D:\\SHOWARGS " + alias + " $'`&{}.TXT -x a;b $(touch${IFS}PWNED) /T");
    EXPECT_EQ(args, "[" + c + "/" + odd + "]\n[" + c + "/$'`&{}.TXT]\n[-x]\n[a;b]\n" +
                        "[$(touch${IFS}PWNED)]\n[/T]\nTAIL unset\n");

    // A DOS program gets the same kind of line as raw text, so here not even the existing file's
    // name is turned into a host path.
    EXPECT_THAT(run("D:\\TAIL $'`&{}.TXT `touch PWNED` $(touch PWNED);"),
                HasSubstr("TAIL=[ $'`&{}.TXT `touch PWNED` $(touch PWNED);]\n"));
    EXPECT_FALSE(tree.exists("c/PWNED"));
    EXPECT_FALSE(tree.exists("PWNED"));
}

TEST_F(Interpreter, RedirectionsGoThroughTheDosNames) {
    tree.dir("c/sub");
    tree.file("c/in.txt", "line one\nline two\n");
    // The order counts: the second case appends to the file made by the first, under another
    // spelling of its name. The blank before >> belongs to the text, hence "again " with a blank
    // at its end.
    const struct {
        const char* line;
        const char* file; // in the tree
        std::string expected;
    } cases[] = {
        {"ECHO hello>SUB\\OUT.TXT", "c/sub/OUT.TXT", "hello\r\n"},
        {"ECHO again >> sub\\out.txt", "c/sub/OUT.TXT", "hello\r\nagain \r\n"},
        {"D:\\SHOWARGS < IN.TXT > COPY.TXT", "c/COPY.TXT", "line one\nline two\n"},
        {"TYPE IN.TXT | D:\\SHOWARGS | D:\\SHOWARGS > PIPED.TXT", "c/PIPED.TXT",
         "line one\nline two\n"},
        {"D:\\TAIL -a > TAIL.TXT", "c/TAIL.TXT", "TAIL=[ -a ]\n"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.line);
        EXPECT_EQ(run(t.line), "");
        EXPECT_THAT(tree.read(t.file), HasSubstr(t.expected));
    }
}

TEST_F(Interpreter, NulIsTheNullDeviceAndBadTargetsAreReported) {
    EXPECT_EQ(run("ECHO gone > NUL"), "");
    // There is no SUB on C: in this test. The device name holds with an extension and in a missing
    // directory, so no file creation error comes up.
    EXPECT_EQ(run("ECHO gone > C:\\SUB\\NUL.TXT"), "");
    EXPECT_FALSE(tree.exists("c/NUL"));
    EXPECT_EQ(run("D:\\SHOWARGS < NUL"), "");

    EXPECT_EQ(run("ECHO x > NOWHERE\\OUT.TXT"), "File creation error\r\n");
    EXPECT_EQ(run("D:\\SHOWARGS < MISSING.TXT"), "File not found\r\n");
    EXPECT_EQ(run("ECHO x >"), "Syntax error\r\n");
    EXPECT_EQ(run("ECHO x | "), "Syntax error\r\n");
}

// ".." stops at a drive's root, whichever separator a name uses: nothing outside the drive
// is written, run or handed to a program.
TEST_F(Interpreter, DosNamesNeverLeaveTheirDrive) {
    // Lies in the tree's root, one level above C:, which is where a name that climbed out of the
    // drive would arrive.
    tree.file("ESCAPE.BAT", "@ECHO escaped\r\n");
    for (const char* line : {"ECHO a > ..\\..\\OUT.TXT", "ECHO a >> ../../OUT.TXT"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(run(line), "");
        EXPECT_TRUE(tree.exists("c/OUT.TXT"));
        EXPECT_FALSE(tree.exists("OUT.TXT"));
    }
    EXPECT_EQ(run("..\\ESCAPE"), "Bad command or file name\r\n");
    EXPECT_EQ(run("CD ..\\.."), "");
    EXPECT_EQ(fs.current_dir(), "C:\\");
    EXPECT_EQ(run("D:\\SHOWARGS ..\\.. C:../.."), "[" + c + "]\n[" + c + "]\nTAIL unset\n");
}

TEST_F(Interpreter, CdAndDriveLettersChangeTheDosState) {
    tree.dir("c/work/deep");
    tree.dir("e/x");
    EXPECT_EQ(run("CD WORK"), "");
    EXPECT_EQ(fs.current_dir(), "C:\\WORK");
    EXPECT_EQ(run("cd"), "C:\\WORK\r\n");
    run("CHDIR deep");
    EXPECT_EQ(fs.current_dir(), "C:\\WORK\\DEEP");
    run("CD..");
    EXPECT_EQ(fs.current_dir(), "C:\\WORK");
    run("CD\\");
    EXPECT_EQ(fs.current_dir(), "C:\\");

    // Another drive's directory changes, the current drive stays.
    EXPECT_EQ(run("CD E:\\X"), "");
    EXPECT_EQ(fs.current_drive(), 'C');
    // With a bare drive, CD reports that drive's directory and does not switch to it; the drive
    // alone on a line does.
    EXPECT_EQ(run("CD E:"), "E:\\X\r\n");
    EXPECT_EQ(run("e:"), "");
    EXPECT_EQ(fs.current_dir(), "E:\\X");

    // Cleared first, so that a code set by the failing CD would show in the check below.
    fs.set_error(dos::err::NONE);
    EXPECT_EQ(run("CD NOWHERE"), "Invalid directory\r\n");
    EXPECT_EQ(status, 1);
    // The interpreter reports on the screen; the program's last-error code stays as it was.
    EXPECT_EQ(fs.error(), dos::err::NONE);
    EXPECT_EQ(fs.current_dir(), "E:\\X");
    EXPECT_EQ(run("Q:"), "Invalid drive\r\n");
    EXPECT_EQ(run("CD Q:\\"), "Invalid drive\r\n");
    EXPECT_EQ(fs.current_dir(), "E:\\X");
}

TEST_F(Interpreter, ExtensionsAreTriedComExeBatInTheCurrentDirectoryBeforePath) {
    // The candidates are removed in order of precedence, .COM and then .EXE, so each run shows the
    // next in line.
    program("c/PROG.COM");
    program("c/PROG.EXE");
    tree.file("c/PROG.BAT", "@ECHO batch %1\r\n");
    tree.file("c/TAIL.BAT", "@ECHO local tail\r\n");
    run("SET PATH=D:\\;E:\\");

    EXPECT_THAT(run("prog"), HasSubstr("PROGRAM=" + c + "/PROG.COM\n"));
    std::filesystem::remove(tree.path("c/PROG.COM"));
    EXPECT_THAT(run("PROG"), HasSubstr("PROGRAM=" + c + "/PROG.EXE\n"));
    std::filesystem::remove(tree.path("c/PROG.EXE"));
    EXPECT_EQ(run("Prog one"), "batch one\r\n");
    // The local batch file wins over D:\TAIL.EXE although .EXE goes before .BAT: the directory is
    // decided first, the extension second.
    EXPECT_EQ(run("TAIL"), "local tail\r\n");
    // With the extension written out, the local TAIL.BAT is no match, and the search goes on along
    // PATH.
    EXPECT_THAT(run("TAIL.EXE x"), HasSubstr("PROGRAM=" + FIXTURES + "/TAIL.EXE\n"));
    // Without a DOS extension it is a host program, whatever the case of its host name.
    program("c/viewer", "SHOWARGS");
    program("c/view.sh", "SHOWARGS");
    EXPECT_EQ(run("VIEWER -x"), "[-x]\nTAIL unset\n");
    EXPECT_EQ(run("view.SH -y"), "[-y]\nTAIL unset\n");
    // An explicit directory is the only place looked at.
    EXPECT_EQ(run("E:\\TAIL"), "Bad command or file name\r\n");
}

TEST_F(Interpreter, HostDirectoriesOnPathAreSearchedEvenWhenNoDriveMapsThem) {
    // This table has no drive for the fixture folder, so TAIL.EXE can be found there only by the
    // host path. The PATH below is in host form, with a colon between its entries.
    dos::FileSystem only_c{dos::DriveTable{{'C', c}}, c};
    dos::CommandInterpreter own{only_c, {in, out, out}};
    own.environment().set("PATH", "/nonexistent:" + FIXTURES);
    own.run("tail -x");
    EXPECT_THAT(tree.read("out.txt"), HasSubstr("TAIL=[ -x]\n"));
}

// The program starts in the current DOS directory, so a relative entry means a directory of
// it, never one of wherever this process was started.
TEST_F(Interpreter, RelativePathEntriesAreDosDirectories) {
    tree.dir("c/bin");
    program("c/bin/tool", "SHOWARGS");
    // The colon has two meanings: in "D:" it belongs to a drive, whose current directory is meant,
    // while in "/nonexistent:bin" it separates two entries.
    const struct {
        const char* path;
        const char* command;
        std::string expected;
    } cases[] = {
        {"D:", "tail -d", "TAIL=[ -d]\n"},
        {"bin", "TOOL -b", "[-b]\n"},
        {"/nonexistent:bin", "tool -h", "[-h]\n"},
        {"E:;BIN", "tool -s", "[-s]\n"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.path);
        shell.environment().set("PATH", t.path);
        EXPECT_THAT(run(t.command), HasSubstr(t.expected));
    }
}

// A tool the user set up (a file viewer) is the one installed along PATH: a program or batch
// file of its name in the directory worked on, or along a PATH entry relative to it, is not.
TEST_F(Interpreter, RunFromPathNeverTakesAProgramOfTheCurrentDirectory) {
    tree.file("c/TAIL.BAT", "@ECHO local batch\r\n");
    program("c/TAIL.COM", "SHOWARGS");
    tree.dir("c/bin");
    program("c/bin/TAIL.EXE", "SHOWARGS");
    // With PATH set to BIN nothing is found, although C:\BIN holds a TAIL.EXE, because a relative
    // entry does not count here. A name that brings its own directory runs even with an empty
    // PATH.
    const struct {
        const char* path;
        const char* name;
        std::string expected;
    } cases[] = {
        {"D:\\", "TAIL", "TAIL=[ README.TXT]\n"},
        {FIXTURES.c_str(), "tail", "TAIL=[ README.TXT]\n"},
        {".;BIN;D:\\", "TAIL", "TAIL=[ README.TXT]\n"},
        {"BIN", "TAIL", "Bad command or file name\r\n"},
        {"", "D:\\TAIL", "TAIL=[ README.TXT]\n"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.path);
        shell.environment().set("PATH", t.path);
        ::ftruncate(out, 0);
        ::lseek(out, 0, SEEK_SET);
        // The tail is passed apart from the name and brings its own leading blank, which is seen
        // again inside the brackets.
        shell.run_from_path(t.name, " README.TXT");
        EXPECT_THAT(tree.read("out.txt"), HasSubstr(t.expected));
    }
    // A host path, as PAGER may hold one, is taken as it stands.
    ::ftruncate(out, 0);
    shell.run_from_path(FIXTURES + "/SHOWARGS", " -v");
    EXPECT_THAT(tree.read("out.txt"), HasSubstr("[-v]\n"));
}

TEST_F(Interpreter, NothingFoundIsABadCommand) {
    tree.file("c/README.TXT", "not a program");
    tree.file("c/NOTES", "not executable either");
    tree.dir("c/DIRPROG.EXE");
    // Different reasons with one answer: no such file, a text file, a file without the execute
    // permission, a directory named like a program, and a path whose directory is missing.
    for (const char* line : {"NOSUCH", "README.TXT", "NOTES", "DIRPROG", "C:\\NOSUCH\\TAIL"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(run(line), "Bad command or file name\r\n");
        EXPECT_EQ(status, 1);
    }
    EXPECT_EQ(run("   "), "");
}

TEST_F(Interpreter, TheExitStatusOfTheLastCommandIsKept) {
    EXPECT_EQ(shell.run("D:\\TAIL /EXIT=3 > NUL"), 3);
    EXPECT_EQ(shell.last_status(), 3);
    // A pipe ends with the status of its last command: the 7 from TAIL is dropped and the 0 from
    // SHOWARGS counts.
    EXPECT_EQ(shell.run("D:\\TAIL /EXIT=7 | D:\\SHOWARGS > NUL"), 0);
    // A program killed by a signal ends with 128 and the signal's number, as a shell reports it.
    tree.file("c/KILLED.EXE", "#!/bin/sh\nkill -TERM $$\n");
    std::filesystem::permissions(tree.path("c/KILLED.EXE"), std::filesystem::perms::owner_all);
    // SIGTERM is 15, so the status is 143.
    EXPECT_EQ(shell.run("KILLED"), 128 + SIGTERM);
}

TEST_F(Interpreter, BatchFilesRunTheirLinesWithParameters) {
    // The label and REM write nothing, %0 is the name as typed, and %% gives one percent sign.
    // SECOND is started without CALL, so control does not come back to the line after it. The 0x1A
    // byte ends the file as DOS sees it. The literal is split after \x1A because the E of ECHO is
    // a hex digit and would otherwise be read as part of the escape.
    tree.file("c/FIRST.BAT",
              "@ECHO OFF\r\n:label\r\nREM nothing\r\nECHO %0 got %1 and %2, 100%%\r\n"
              "D:\\TAIL %2\r\nSECOND last\r\nECHO not reached\r\n\x1A"
              "ECHO after eof\r\n");
    tree.file("c/SECOND.BAT", "ECHO in second with %1\r\n");
    const std::string output = run("first one two");
    EXPECT_THAT(output, HasSubstr("first got one and two, 100%\r\n"));
    EXPECT_THAT(output, HasSubstr("TAIL=[ two]\n"));
    EXPECT_THAT(output, HasSubstr("in second with last\r\n"));
    EXPECT_THAT(output, Not(HasSubstr("reached")));
    EXPECT_THAT(output, Not(HasSubstr("eof")));

    tree.file("c/LOUD.BAT", "ECHO ON\r\nECHO %PATH_PART%\r\n");
    run("SET PATH_PART=xyz");
    // With echo on, a line is shown behind the prompt before it runs, its variables already
    // replaced: "ECHO %PATH_PART%" appears as "ECHO xyz", and then its output xyz follows.
    EXPECT_EQ(run("LOUD"), "C:\\>ECHO ON\r\nC:\\>ECHO xyz\r\nxyz\r\n");
}

TEST_F(Interpreter, ABatchFilePipingIntoItselfStopsAtADepthLimit) {
    // A batch file named on a line by itself takes over from the one running. As one side of a
    // pipe it is nested instead, one level deeper each time, so without a limit this would not
    // end.
    tree.file("c/SELF.BAT", "@SELF | D:\\SHOWARGS\r\n");
    EXPECT_EQ(run("SELF"), "Batch files nested too deeply\r\n");
    EXPECT_EQ(run("ECHO still here"), "still here\r\n");
}

// A batch file that hands control to itself runs until Ctrl-C, whether the key reaches a
// program it started or the interpreter between two lines.
TEST_F(Interpreter, CtrlCEndsTheBatchFilesBeingRun) {
    // The script ends itself by SIGINT, as a program does on Ctrl-C, so the interpreter has to
    // learn of the key from the way its child ended.
    tree.file("c/BREAK.EXE", "#!/bin/sh\nkill -INT $$\n");
    std::filesystem::permissions(tree.path("c/BREAK.EXE"), std::filesystem::perms::owner_all);
    tree.file("c/INNER.BAT", "@BREAK\r\n@ECHO inner goes on\r\n");
    // The break has to pass through the pipe and both files. If it ended INNER alone, OUTER would
    // write its line and start itself again.
    tree.file("c/OUTER.BAT", "@INNER | D:\\SHOWARGS\r\n@ECHO outer goes on\r\n@OUTER\r\n");
    EXPECT_EQ(run("OUTER"), "");

    tree.file("c/LOOP.BAT", "@ECHO round > NUL\r\n@LOOP\r\n");
    // LOOP has no end of its own, so the signal comes from a second thread while run() is busy.
    // The wait lets the batch file get going first: the default action of SIGINT would end the
    // whole test program, so the interpreter must be handling the signal by then.
    std::thread key([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ::kill(::getpid(), SIGINT);
    });
    EXPECT_EQ(run("LOOP"), "");
    key.join();
    // The next batch file starts afresh.
    tree.file("c/AFTER.BAT", "@ECHO afresh\r\n");
    EXPECT_EQ(run("AFTER"), "afresh\r\n");
}

TEST_F(Interpreter, BuiltinsWriteDosStyleOutput) {
    // 0x1A is the DOS end-of-file mark in text files, so TYPE stops before the rest.
    tree.file("c/TEXT.TXT", "shown\r\n\x1Anot shown");
    EXPECT_EQ(run("TYPE TEXT.TXT"), "shown\r\n");
    EXPECT_EQ(run("TYPE GONE.TXT"), "File not found - GONE.TXT\r\n");
    EXPECT_EQ(run("TYPE"), "Required parameter missing\r\n");
    EXPECT_EQ(run("ECHO"), "ECHO is on\r\n");
    EXPECT_EQ(run("ECHO."), "\r\n");
    // One blank separates the command from its text; the second already belongs to the text.
    EXPECT_EQ(run("ECHO  two  blanks"), " two  blanks\r\n");
    EXPECT_EQ(run("VER"), "\r\nQIXER DOS Version 5.00\r\n\r\n");

    // The variable's name is stored in upper case, while the value keeps its case and its blank.
    EXPECT_EQ(run("SET greeting=hello there"), "");
    EXPECT_THAT(run("SET"), HasSubstr("GREETING=hello there\r\n"));
    EXPECT_EQ(run("SET GREETING="), "");
    EXPECT_THAT(run("SET"), Not(HasSubstr("GREETING")));
    EXPECT_EQ(run("SET NOEQUALS"), "Syntax error\r\n");
}

TEST_F(Interpreter, DirListsTheDirectoryTheDosWay) {
    tree.file("c/sub/A.TXT", "abc");
    tree.file("c/sub/LONGNAME.DOC", "12345");
    tree.dir("c/sub/INNER");
    const std::string output = run("DIR SUB");
    EXPECT_THAT(output,
                HasSubstr("\r\n Volume in drive C has no label\r\n Directory of C:\\SUB\r\n\r\n"));
    EXPECT_THAT(output,
                ::testing::ContainsRegex("\nA        TXT         3 [0-9]{2}-[0-9]{2}-[0-9]{2} "
                                         " [ 1][0-9]:[0-9]{2}[ap]\r\n"));
    EXPECT_THAT(output, ::testing::ContainsRegex("\nLONGNAME DOC         5 "));
    EXPECT_THAT(output, ::testing::ContainsRegex("\nINNER        <DIR>     [0-9]{2}-"));
    EXPECT_THAT(output, ::testing::ContainsRegex("\n\\.            <DIR>     "));
    // The five entries are the two files, INNER, and the . and .. directories; the bytes are 3 +
    // 5.
    EXPECT_THAT(output, HasSubstr("\r\n        5 file(s)          8 bytes\r\n"));
    EXPECT_THAT(output, ::testing::ContainsRegex("\r\n +[0-9]+ bytes free\r\n$"));

    EXPECT_EQ(run("DIR SUB\\*.TXT /B"), "A.TXT\r\n");
    // The free space of a shared disk moves between two runs; the listings must not.
    const auto listing = [&](const std::string& command) {
        const std::string out = run(command);
        // Searches back from the end for "bytes free" and then for the line break before it, which
        // cuts off the last line with its changing number.
        return out.substr(0, out.rfind("\r\n", out.rfind("bytes free")));
    };
    // A name without an extension stands for the name with any extension.
    EXPECT_EQ(listing("DIR SUB\\LONGNAME"), listing("DIR SUB\\LONGNAME.*"));
    EXPECT_THAT(run("DIR SUB /W"), HasSubstr("[INNER]"));
    EXPECT_THAT(run("DIR *.ZIP"), HasSubstr(" Directory of C:\\\r\n\r\nFile not found\r\n"));
    EXPECT_EQ(run("DIR /X"), "Invalid switch - /X\r\n");
}

TEST_F(Interpreter, ClsClearsTheScreenOrWritesTheClearSequenceWhenRedirected) {
    EXPECT_EQ(run("CLS"), "");
    EXPECT_EQ(clears, 1);
    run("cls > CLEAR.TXT");
    EXPECT_EQ(clears, 1);
    // The terminal sequences for cursor home and erase screen.
    EXPECT_EQ(tree.read("c/CLEAR.TXT"), "\x1b[H\x1b[2J");
}

TEST_F(Interpreter, PrintQueuesFilesAndTakesTheSpoolerSwitches) {
    // The queueing command stands in for the print system: it just prints its argument.
    ::setenv("QIX_LP", (FIXTURES + "/SHOWARGS").c_str(), 1);
    tree.file("c/A.TXT", "to print");
    tree.file("c/B.TXT", "to print");
    // The output goes to NUL, so the status is what tells whether the switches were accepted.
    EXPECT_EQ(run("PRINT /D:PRN /Q:20 /B:1024 /S:20 /M:4 /U:2 > NUL"), "");
    EXPECT_EQ(status, 0);
    // The first match is reported as being printed and the next one as waiting in the queue.
    EXPECT_EQ(run("PRINT *.TXT"),
              "    C:\\A.TXT is currently being printed\r\n    C:\\B.TXT is in queue\r\n");
    EXPECT_EQ(run("PRINT GONE.TXT"), "File not found - GONE.TXT\r\n");
    EXPECT_EQ(run("PRINT /t"), "PRINT queue is empty\r\n");
    ::unsetenv("QIX_LP");
}

} // namespace
