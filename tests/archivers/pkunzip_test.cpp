/*
 * Runs PKUNZIP, PKZIP and ZIP2EXE over small archives built by the host's zip, then checks the
 * exit status, the captured output and the files left on disk. Each test has its own Desk, whose
 * work directory is C:\WORK; a DOS command tail goes in, and an outcome with status and output
 * comes back. make_archive keeps its sources in src, outside work, so a file found under work was
 * put there by the run. Printing is observed through a script named in QIX_LP, which appends what
 * it gets to a file.
 */
#include "dos/file_system.h"
#include "tests/archivers/archiver_run.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using archiver_tests::Desk;
using Names = std::set<std::string>;

namespace {

// An archive A.ZIP in C:\WORK holding a.txt and sub/b.txt, made by the real zip.
void make_archive(Desk& d) {
    d.tree.file("src/a.txt", "alpha\n");
    d.tree.file("src/sub/b.txt", "beta\n");
    // Without -D, zip -r also stores an entry for the directory sub itself. Running in src keeps
    // the stored names relative: a.txt and sub/b.txt.
    archivers::Run zip({"zip", "-q", "-r", d.tree.path("work/A.ZIP"), "a.txt", "sub"});
    zip.cwd = d.tree.path("src");
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_EQ(archivers::run(zip).status, 0);
}

} // namespace

// Without -d the stored directory is dropped, so sub/b.txt lands as b.txt. Neither OUT nor NEW
// exists beforehand, so both levels have to be made.
TEST(Pkunzip, ExtractsWithoutPathsIntoADestinationItMakes) {
    Desk d;
    make_archive(d);
    const auto out = d.pkunzip(" -^ A C:\\WORK\\OUT\\NEW\\");
    EXPECT_EQ(out.status, 0) << out.output;
    EXPECT_EQ(d.tree.read("work/OUT/NEW/a.txt"), "alpha\n");
    EXPECT_EQ(d.tree.read("work/OUT/NEW/b.txt"), "beta\n");
}

TEST(Pkunzip, DRecreatesTheStoredPaths) {
    Desk d;
    make_archive(d);
    EXPECT_EQ(d.pkunzip(" -d A.ZIP OUT\\").status, 0);
    EXPECT_EQ(d.tree.read("work/OUT/sub/b.txt"), "beta\n");
}

TEST(Pkunzip, OverwritesOnlyWithOAndNTakesOnlyNewer) {
    Desk d;
    make_archive(d);
    d.tree.file("work/OUT/a.txt", "mine");
    // Asked whether to overwrite, the keyboard says no.
    d.pkunzip(" A OUT\\", "n\n");
    EXPECT_EQ(d.tree.read("work/OUT/a.txt"), "mine");
    d.pkunzip(" -n A OUT\\");
    EXPECT_EQ(d.tree.read("work/OUT/a.txt"), "mine"); // ours is newer
    // Setting the file's time back makes the stored member the newer one, so the same -n command
    // that left it alone now replaces it.
    d.age("work/OUT/a.txt", 3000);
    d.pkunzip(" -n A OUT\\");
    EXPECT_EQ(d.tree.read("work/OUT/a.txt"), "alpha\n");
    d.tree.file("work/OUT/a.txt", "mine again");
    d.pkunzip(" -o A OUT\\");
    EXPECT_EQ(d.tree.read("work/OUT/a.txt"), "alpha\n");
}

TEST(Pkunzip, NamedMembersAreFoundWhateverTheirCase) {
    Desk d;
    make_archive(d);
    d.pkunzip(" A OUT\\ B.TXT");
    EXPECT_TRUE(d.tree.exists("work/OUT/b.txt"));
    EXPECT_FALSE(d.tree.exists("work/OUT/a.txt"));
    EXPECT_EQ(d.pkunzip(" A OUT\\ NONE.TXT").status, 11);
}

TEST(Pkunzip, TestsConsoleAndPrinter) {
    Desk d;
    make_archive(d);
    EXPECT_EQ(d.pkunzip(" -t A").status, 0);
    EXPECT_EQ(d.pkunzip(" -c A A.TXT").output, "alpha\n");
    // The print queue is a script that keeps what it was given.
    d.tree.file("lp", "#!/bin/sh\ncat \"$1\" >> " + d.tree.path("printed") + "\n");
    chmod(d.tree.path("lp").c_str(), 0755);
    const auto out = d.run("PKUNZIP.EXE", " -pa A", "", {{"QIX_LP", d.tree.path("lp")}});
    EXPECT_EQ(out.status, 0) << out.output;
    // A form feed follows each member, the last included. The script appends, so this holds
    // whether the members arrive as one job or two.
    EXPECT_EQ(d.tree.read("printed"), "alpha\n\fbeta\n\f");
}

TEST(Pkunzip, ExtractionOrderAppliesWhereOutputIsShown) {
    Desk d;
    make_archive(d);
    // beta and its newline are 5 bytes, alpha and its newline 6, so ordering by size puts b.txt
    // first, the reverse of the order they were packed in.
    EXPECT_EQ(d.pkunzip(" -c -es A").output, "beta\nalpha\n");
}

TEST(Pkunzip, PasswordDecrypts) {
    Desk d;
    d.tree.file("work/s.txt", "hidden");
    archivers::Run zip({"zip", "-q", "-P", "pw", d.tree.path("work/S.ZIP"), "s.txt"});
    zip.cwd = d.work;
    archivers::run(zip);
    // Emptying the source makes the final read prove something: the text can come back only out of
    // the archive.
    d.tree.file("work/s.txt", "");
    EXPECT_EQ(d.pkunzip(" -o -swrong S").status, 82);
    EXPECT_EQ(d.pkunzip(" -o -spw S").status, 0);
    EXPECT_EQ(d.tree.read("work/s.txt"), "hidden");
}

TEST(Pkunzip, MissingArchiveExitsWith13) {
    Desk d;
    EXPECT_EQ(d.pkunzip(" NONE").status, 13);
}

TEST(Archivers, ShellCharactersAndLeadingDashesStayNames) {
    Desk d;
    const std::vector<std::string> names = {"-dash.txt", "semi;colon.txt", "dol$lar.txt",
                                            "quo'te\".txt", "with blank.txt"};
    for (const auto& n : names) d.tree.file("work/" + n, n);
    // The archive goes one level above the files, so *.* does not meet it. The leading dash must
    // not become an option, nor the other signs be taken by a shell.
    EXPECT_EQ(d.pkzip(" ..\\ODD *.*").status, 0);
    EXPECT_EQ(d.members("../ODD.ZIP"), Names(names.begin(), names.end()));
    EXPECT_EQ(d.pkunzip(" ..\\ODD OUT\\").status, 0);
    for (const auto& n : names) EXPECT_EQ(d.tree.read("work/OUT/" + n), n);
}

TEST(Zip2exe, MakesASelfExtractingFileThatExtracts) {
    Desk d;
    make_archive(d);
    EXPECT_EQ(d.run("ZIP2EXE.EXE", " A").status, 0);
    archivers::Run sfx({d.tree.path("work/A.EXE"), "-o", "-d", d.tree.path("x")});
    sfx.capture = true;
    EXPECT_EQ(archivers::run(sfx).status, 0);
    EXPECT_EQ(d.tree.read("x/sub/b.txt"), "beta\n");
}

// A name planted where the program is built is neither written through nor made executable.
TEST(Zip2exe, APlantedSymlinkIsNotWrittenThrough) {
    Desk d;
    make_archive(d);
    const std::string victim = d.tree.file("victim.txt", "mine");
    ::symlink(victim.c_str(), d.tree.path("work/A.EXE.qixnew").c_str());
    EXPECT_EQ(d.run("ZIP2EXE.EXE", " A").status, 0);
    EXPECT_EQ(d.tree.read("victim.txt"), "mine");
    struct stat st {};
    ASSERT_EQ(::stat(victim.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0111, 0u);
    // lstat looks at A.EXE itself, where stat would follow a link and report its target. A regular
    // file here shows that the planted link was not simply renamed into place.
    EXPECT_EQ(::lstat(d.tree.path("work/A.EXE").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
}

TEST(Pkunzip, ADestinationThatIsAFileIsRefused) {
    Desk d;
    make_archive(d);
    d.tree.file("work/OUT", "a file of mine");
    EXPECT_EQ(d.pkunzip(" A OUT\\").status, 4);
    EXPECT_EQ(d.tree.read("work/OUT"), "a file of mine");
    EXPECT_EQ(d.pkunzip(" A OUT\\NEW\\").status, 4);
}

TEST(Pkunzip, AnArchiveNameBeginningWithADashStaysAName) {
    Desk d;
    make_archive(d);
    // zip sees only the plain name; the dash comes by renaming. The path typed below starts with
    // C:, and its last part must not turn into an option on its way to unzip.
    rename(d.tree.path("work/A.ZIP").c_str(), d.tree.path("work/-T.ZIP").c_str());
    EXPECT_EQ(d.pkunzip(" -t C:\\WORK\\-T.ZIP").status, 0);
    EXPECT_EQ(d.pkunzip(" C:\\WORK\\-T.ZIP C:\\WORK\\").status, 0);
    EXPECT_EQ(d.tree.read("work/a.txt"), "alpha\n");
}

TEST(Pkunzip, PasswordsAndTheirFailuresReachEveryOutput) {
    Desk d;
    d.tree.file("work/s.txt", "hidden\n");
    // Each password holds something another layer could take for syntax: quotes, a backslash, a
    // dollar sign, a leading dash or equals sign. They are glued to -s, so the second is typed as
    // -s-x.
    const std::vector<std::string> passwords = {"a\"b\\c$d", "-x", "=x", "\"q"};
    for (std::size_t i = 0; i < passwords.size(); ++i) {
        const std::string archive = "S" + std::to_string(i) + ".ZIP";
        archivers::Run zip({"zip", "-q", "-P", passwords[i], archive, "s.txt"});
        zip.cwd = d.work;
        ASSERT_EQ(archivers::run(zip).status, 0);
        EXPECT_EQ(d.pkunzip(" -c -s" + passwords[i] + " " + archive).output, "hidden\n")
            << passwords[i];
    }
    // A wrong password is a failure on the console and at the printer alike; nothing prints.
    // Once in 256 a wrong password passes the encryption header's check byte, and the data
    // then fails its CRC (2) instead.
    const auto wrong_password = ::testing::AnyOf(82, 2);
    const auto console = d.pkunzip(" -c -swrong S0");
    EXPECT_THAT(console.status, wrong_password);
    EXPECT_EQ(console.output.find("hidden"), std::string::npos);
    d.tree.file("lp", "#!/bin/sh\ncat \"$1\" >> " + d.tree.path("printed") + "\n");
    chmod(d.tree.path("lp").c_str(), 0755);
    EXPECT_THAT(d.run("PKUNZIP.EXE", " -pa -swrong S0", "", {{"QIX_LP", d.tree.path("lp")}}).status,
                wrong_password);
    // Even an empty job would create this file, since the script's redirection opens it; its
    // absence means the script was never run.
    EXPECT_FALSE(d.tree.exists("printed"));
}

// A member whose data is damaged reaches neither the console nor the printer, not even the
// part unzip wrote before it found the damage; the members before it do.
TEST(Pkunzip, ADamagedMemberIsCutOffTheConsoleAndThePrinter) {
    Desk d;
    d.tree.file("work/a.txt", "alpha\n");
    d.tree.file("work/b.txt", std::string(100000, 'b'));
    // -0 stores the data uncompressed, so the b's can be found in the archive's bytes. The search
    // takes a run of 1000 so as not to stop at the name b.txt.
    archivers::Run zip({"zip", "-q", "-0", "D.ZIP", "a.txt", "b.txt"});
    zip.cwd = d.work;
    ASSERT_EQ(archivers::run(zip).status, 0);
    std::string bytes = d.tree.read("work/D.ZIP");
    const std::size_t data = bytes.find(std::string(1000, 'b'));
    ASSERT_NE(data, std::string::npos);
    // One byte halfway through the 100000 changes while every length stays right, so the damage
    // shows only when the CRC-32 is compared at the member's end.
    bytes[data + 50000] = 'c';
    d.tree.file("work/D.ZIP", bytes);
    const auto console = d.pkunzip(" -c D");
    EXPECT_EQ(console.status, 2);
    EXPECT_EQ(console.output.find("bbbb"), std::string::npos);
    EXPECT_EQ(console.output.substr(0, 6), "alpha\n");
    d.tree.file("lp", "#!/bin/sh\ncat \"$1\" >> " + d.tree.path("printed") + "\n");
    chmod(d.tree.path("lp").c_str(), 0755);
    EXPECT_EQ(d.run("PKUNZIP.EXE", " -pa D", "", {{"QIX_LP", d.tree.path("lp")}}).status, 2);
    // One form feed only: the damaged member does not even cost a blank page.
    EXPECT_EQ(d.tree.read("printed"), "alpha\n\f");
}

TEST(Pkunzip, ViewShowsOnlyTheNamedMembers) {
    Desk d;
    make_archive(d);
    const std::string out = d.pkunzip(" -vb A B.TXT").output;
    EXPECT_NE(out.find("sub/b.txt"), std::string::npos) << out;
    EXPECT_EQ(out.find("a.txt"), std::string::npos) << out;
}

// -q puts the archive's comment before the listing of the whole archive, which is still
// listed as its directory is read.
TEST(Pkunzip, ViewWithQShowsTheCommentFirst) {
    Desk d;
    make_archive(d);
    archivers::Run note({"zip", "-q", "-z", d.tree.path("work/A.ZIP")});
    note.input = "the archive's own comment\n";
    ASSERT_EQ(archivers::run(note).status, 0);
    const std::string listing = d.pkunzip(" -v A").output;
    // The plain -v output serves as the expected text, so -q may add the comment in front and
    // change nothing else. With no readable archive it adds nothing.
    EXPECT_EQ(d.pkunzip(" -vq A").output, "the archive's own comment\n" + listing);
    d.tree.file("work/N.ZIP", "no archive at all");
    EXPECT_EQ(d.pkunzip(" -vq N").output, d.pkunzip(" -v N").output);
}

TEST(Archivers, ExitCodesFollowTheDosPrograms) {
    Desk d;
    make_archive(d);
    d.tree.dir("work/B.EXE");
    d.tree.file("work/B.ZIP", d.tree.read("work/A.ZIP"));
    struct Case {
        const char* program;
        const char* tail;
        int status;
    } cases[] = {
        {"PKZIP.EXE", " -y A", 16},       {"PKUNZIP.EXE", " -y A", 10},
        {"PKZIP.EXE", " -v NONE", 13},    {"PKUNZIP.EXE", " NONE", 13},
        {"ZIP2EXE.EXE", " NONE", 13},     {"ZIP2EXE.EXE", "", 16},
        {"PKUNZIP.EXE", " A NO.TXT", 11}, {"PKZIP.EXE", " N NO.TXT", 12},
        {"ZIP2EXE.EXE", " B", 1}, // B.EXE is a directory
    };
    // The same tail, -y A, ends with 16 in PKZIP and 10 in PKUNZIP, while a missing archive is 13
    // in all three programs.
    for (const Case& c : cases)
        EXPECT_EQ(d.run(c.program, c.tail).status, c.status) << c.program << c.tail;
    EXPECT_TRUE(d.tree.exists("work/B.EXE"));
}

// The stars match the password's length, 3 for pw4 and 6 for secret. The s in -vbs belongs to the
// -v option and is shown as typed.
TEST(Archivers, EchoShowsThePasswordHidden) {
    Desk d;
    make_archive(d);
    const auto zipped = d.pkzip(" -^ -spw4 -vbs A");
    EXPECT_NE(zipped.output.find("PKZIP -^ -s*** -vbs A"), std::string::npos) << zipped.output;
    const auto unzipped = d.pkunzip(" -^ -t -ssecret A");
    EXPECT_NE(unzipped.output.find("PKUNZIP -^ -t -s****** A"), std::string::npos)
        << unzipped.output;
}

TEST(Archivers, ArchiveNamesWithPatternSignsAreTakenLiterally) {
    Desk d;
    d.tree.file("src/a.txt", "right\n");
    d.tree.file("other/w.txt", "wrong\n");
    const auto zip_into = [&](const std::string& archive, const std::string& from,
                              const std::string& name) {
        archivers::Run zip({"zip", "-q", d.tree.path(archive), name});
        zip.cwd = d.tree.path(from);
        ASSERT_EQ(archivers::run(zip).status, 0);
    };
    zip_into("work/x[1].zip", "src", "a.txt");
    // As a pattern, x[1].zip matches x1.zip and not its own name, since the brackets stand for one
    // character out of a set. The two archives differ in member names and text, so a mix-up shows.
    zip_into("work/x1.zip", "other", "w.txt");
    // Its DOS name is an alias; unzip and zipinfo, given the host name as a pattern, would
    // find x1.zip.
    dos::FileSystem fs({{'C', d.tree.root()}}, d.work);
    std::map<std::string, std::string> alias;
    const auto entries = fs.list("C:\\WORK");
    ASSERT_TRUE(entries);
    for (const auto& e : *entries) alias[e.host_name] = e.name;
    const std::string name = alias["x[1].zip"];
    EXPECT_EQ(d.pkunzip(" -c " + name).output, "right\n");
    EXPECT_EQ(d.pkunzip(" -t " + name).status, 0);
    EXPECT_EQ(d.pkunzip(" -o " + name + " C:\\OUT\\").status, 0);
    EXPECT_EQ(d.tree.read("OUT/a.txt"), "right\n");
    EXPECT_FALSE(d.tree.exists("OUT/w.txt"));
    const std::string technical = d.pkzip(" -vt " + name).output;
    EXPECT_NE(technical.find("a.txt"), std::string::npos) << technical;
    EXPECT_EQ(technical.find("w.txt"), std::string::npos) << technical;
}

TEST(Pkunzip, WriteAccessComesBackOnlyToFilesThisRunWrote) {
    Desk d;
    d.tree.file("src/ro.txt", "stored read-only\n");
    d.tree.file("src/b.txt", "beta\n");
    chmod(d.tree.path("src/ro.txt").c_str(), 0444);
    archivers::Run zip({"zip", "-q", d.tree.path("work/A.ZIP"), "ro.txt", "b.txt"});
    zip.cwd = d.tree.path("src");
    ASSERT_EQ(archivers::run(zip).status, 0);
    const auto mode = [&](const std::string& rel) {
        struct stat st {};
        stat(d.tree.path(rel).c_str(), &st);
        return st.st_mode & 0777;
    };
    d.tree.file("work/MINE/b.txt", "my own, kept read-only");
    chmod(d.tree.path("work/MINE/b.txt").c_str(), 0444);
    d.pkunzip(" A MINE\\", "n\n"); // b.txt is not to be overwritten
    // ro.txt was written by this run and gets its owner write bit back although stored as 0444;
    // the refused b.txt keeps the mode it had.
    EXPECT_TRUE(mode("work/MINE/ro.txt") & S_IWUSR);
    EXPECT_FALSE(mode("work/MINE/b.txt") & S_IWUSR);
    EXPECT_EQ(d.tree.read("work/MINE/b.txt"), "my own, kept read-only");
    d.pkunzip(" -Jr A KEEP\\");
    EXPECT_FALSE(mode("work/KEEP/ro.txt") & S_IWUSR);
}

// unzip removes a file it replaces before it writes the new one: on a full disk the old file
// comes back whole instead of a cut-short new copy, a new file cut short goes, and no second
// name is left behind.
TEST(Pkunzip, AFullDiskKeepsTheOldFileWhole) {
    Desk d;
    std::string noise(150'000, '\0');
    unsigned state = 99;
    for (char& c : noise) c = static_cast<char>((state = state * 1103515245 + 12345) >> 16);
    // The disk below has 128 KiB, 131072 bytes, so the 150000 of big.bin can never fit; the 120000
    // of fresh.bin need nearly all of it.
    d.tree.file("pack/big.bin", noise);
    d.tree.file("pack/fresh.bin", noise.substr(0, 120'000));
    archivers::Run zip(
        {"zip", "-q", "-X", "-0", d.tree.path("work/A.ZIP"), "big.bin", "fresh.bin"});
    zip.cwd = d.tree.path("pack");
    ASSERT_EQ(archivers::run(zip).status, 0);
    d.tree.dir("work/small");
    const std::string script = R"(
        mount -t tmpfs -o size=128k tmpfs small || exit 77
        printf 'the old copy' > small/big.bin
        "$@"
        echo "status $?"
        echo "big:" $(cat small/big.bin)
        echo "left:" $(ls -A small)
    )";
    // -r maps the user to root in a new user namespace and -m gives it private mounts, so the
    // tmpfs needs no real privileges and goes with the process. The second sh becomes $0, leaving
    // the program's path as "$@".
    archivers::Run r(
        {"unshare", "-rm", "sh", "-c", script, "sh", archiver_tests::program("PKUNZIP.EXE")});
    r.cwd = d.work;
    r.env = {{"QIX_TAIL", " -o A SMALL\\ BIG.BIN FRESH.BIN"},
             {"QIX_DRIVES", "C=" + d.tree.root()},
             {"QIX_DRIVE", "C"},
             {"QIX_CWD_C", "\\WORK"}};
    r.capture = true;
    const auto out = archivers::run(r);
    // The script prints a status line once PKUNZIP returns, so no output at all means that it
    // ended before that.
    if (out.output.empty()) GTEST_SKIP() << "no private mounts here";
    EXPECT_EQ(out.output.find("status 0"), std::string::npos) << out.output;
    EXPECT_NE(out.output.find("big: the old copy\n"), std::string::npos) << out.output;
    EXPECT_NE(out.output.find("big.bin was not written whole; the old file is kept"),
              std::string::npos)
        << out.output;
    // ls -A lists names beginning with a dot as well, so a hidden copy of the old file would show
    // up here.
    EXPECT_NE(out.output.find("left: big.bin\n"), std::string::npos) << out.output;
}
