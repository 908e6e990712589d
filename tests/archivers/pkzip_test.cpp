/*
 * Runs PKZIP.EXE as a separate process on a small directory tree and checks its exit status, its
 * output, the members of the archive and the files left on disk. Most tests write files through
 * Desk's tree, pass a DOS command tail and read the archive back by its host path. Runs within one
 * test often build on each other's archives, so their order matters, while each test starts from a
 * Desk of its own. Tests that need a launcher, a closed-off terminal or a signal start the program
 * themselves and set the QIX_ variables for the tail, the drives and the current directory.
 */
#include "tests/archivers/archiver_run.h"
#include "tests/testkit/named_archives.h"
#include "zipfmt/zip_directory.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using archiver_tests::Desk;
using Names = std::set<std::string>;

// A becomes A.ZIP, and SUB\B.TXT finds sub/b.txt whatever the case. The member takes the host's
// spelling of the name and loses its directory.
TEST(Pkzip, AddsTheNamedFilesWithoutPathsToANameWithoutExtension) {
    Desk d;
    d.tree.file("work/a.txt", "one");
    d.tree.file("work/sub/b.txt", "two");
    const auto out = d.pkzip(" -^ A a.txt SUB\\B.TXT");
    EXPECT_EQ(out.status, 0) << out.output;
    EXPECT_EQ(d.members("A.ZIP"), (Names{"a.txt", "b.txt"}));
    EXPECT_TRUE(d.tests_good("A.ZIP"));
    // The command line is shown again with its switches and names as they were typed.
    EXPECT_NE(out.output.find("PKZIP -^ A a.txt SUB\\B.TXT"), std::string::npos);
}

TEST(Pkzip, WildcardsFollowTheDosFieldRuleAndLeaveHiddenFilesOut) {
    Desk d;
    for (const char* f : {"work/a.txt", "work/b.doc", "work/noext", "work/.secret"})
        d.tree.file(f, "x");
    // "*.*" also takes noext, which has no dot, while "*." takes nothing but names without an
    // extension. The archives go one directory up, where the next case's wildcards cannot pick
    // them up.
    struct Case {
        const char* tail;
        const char* archive;
        Names expected;
    } cases[] = {
        {" ..\\T1 *.*", "../T1.ZIP", {"a.txt", "b.doc", "noext"}},
        {" ..\\T2 *.TXT", "../T2.ZIP", {"a.txt"}},
        {" ..\\T3 *.", "../T3.ZIP", {"noext"}},
        {" -wh ..\\T4 *.*", "../T4.ZIP", {"a.txt", "b.doc", "noext", ".secret"}},
    };
    for (const Case& c : cases) {
        d.pkzip(c.tail);
        EXPECT_EQ(d.members(c.archive), c.expected) << c.tail;
    }
}

TEST(Pkzip, UpdateAddsNewAndNewerFilesFreshenOnlyReplaces) {
    Desk d;
    d.tree.file("work/a.txt", "old");
    // The date is set back before archiving, so the copy written next is newer than the member and
    // counts as a change.
    d.age("work/a.txt", 10);
    d.pkzip(" A a.txt");
    d.tree.file("work/a.txt", "newer");
    d.tree.file("work/c.txt", "new");
    // c.txt matches as well but is not in the archive yet, and -f leaves such files out.
    d.pkzip(" -f A *.*");
    EXPECT_EQ(d.members("A.ZIP"), (Names{"a.txt"}));
    // A.ZIP lies in the directory that "*.*" searches, so the expected set also shows that the
    // archive is not added to itself.
    d.pkzip(" -u A *.*");
    EXPECT_EQ(d.members("A.ZIP"), (Names{"a.txt", "c.txt"}));
}

// Recursing goes through a linked directory and archives what lies there, but a move leaves
// those files in place: they are outside the tree the user moved, with or without paths.
TEST(Pkzip, AMoveNeverRemovesWhatARecursionReachedThroughALink) {
    for (const char* paths : {" -p", ""}) {
        SCOPED_TRACE(paths);
        Desk d;
        d.tree.file("work/a.txt", "one");
        d.tree.file("away/kept.txt", "elsewhere");
        // The target is relative to the link's own directory, work, so it leads to away at the top
        // of the tree.
        std::filesystem::create_symlink("../away", d.tree.path("work/sub"));
        const auto out = d.pkzip(std::string(" -m -r") + paths + " A *.*");
        EXPECT_EQ(out.status, 0) << out.output;
        EXPECT_NE(out.output.find("kept.txt was reached through a link"), std::string::npos)
            << out.output;
        // *paths is the first character of the switch text: a blank for " -p", which counts as
        // true and expects sub/kept.txt, and the closing null for "", which expects the bare name.
        EXPECT_EQ(d.members("A.ZIP"), (Names{"a.txt", *paths ? "sub/kept.txt" : "kept.txt"}));
        EXPECT_FALSE(d.tree.exists("work/a.txt"));
        EXPECT_EQ(d.tree.read("away/kept.txt"), "elsewhere");
    }
}

// The three steps follow on from each other: the second needs the a.txt that the first one put
// into A.ZIP, and the third needs b.txt still on disk.
TEST(Pkzip, MoveRemovesTheSourcesOnlyAfterTheArchiveTestsGood) {
    Desk d;
    d.tree.file("work/a.txt", "one");
    d.tree.file("work/b.txt", "two");
    EXPECT_EQ(d.pkzip(" -m A a.txt").status, 0);
    EXPECT_FALSE(d.tree.exists("work/a.txt"));
    EXPECT_EQ(d.members("A.ZIP"), (Names{"a.txt"}));

    // Moving while updating: a file older than the archive's copy is not in the archive, so
    // it stays; a newer one goes in and leaves the disk.
    d.tree.file("work/a.txt", "older copy");
    // The member came from the file written at the start of the test, so setting this copy's date
    // back makes it the older of the two.
    d.age("work/a.txt", 10);
    d.tree.file("work/c.txt", "three");
    EXPECT_EQ(d.pkzip(" -mu A a.txt c.txt").status, 0);
    EXPECT_EQ(d.tree.read("work/a.txt"), "older copy");
    EXPECT_FALSE(d.tree.exists("work/c.txt"));

    // A damaged archive cannot be updated: the run fails and nothing is lost.
    d.tree.file("work/BAD.ZIP", "this is not an archive");
    EXPECT_NE(d.pkzip(" -m BAD b.txt").status, 0);
    EXPECT_TRUE(d.tree.exists("work/b.txt"));
    EXPECT_EQ(d.tree.read("work/BAD.ZIP"), "this is not an archive");
}

// The pattern is in capitals and the member in small letters, and they still match. b.doc shows
// that the rest of the archive is kept.
TEST(Pkzip, DeleteRemovesMatchingMembersWhateverTheirCase) {
    Desk d;
    d.tree.file("work/a.txt", "one");
    d.tree.file("work/b.doc", "two");
    d.pkzip(" A *.*");
    EXPECT_EQ(d.pkzip(" -d A A.TXT").status, 0);
    EXPECT_EQ(d.members("A.ZIP"), (Names{"b.doc"}));
}

// For work/sub/deep/c.txt, no switch stores c.txt, -p stores the path below the directory where
// the recursion began, sub/deep/c.txt, and -P the path from the root of the drive,
// work/sub/deep/c.txt.
TEST(Pkzip, RecursionStoresNoPathsRecursedPathsOrFullPaths) {
    Desk d;
    d.tree.file("work/a.txt", "1");
    d.tree.file("work/sub/deep/c.txt", "2");
    d.pkzip(" -r N *.TXT");
    d.pkzip(" -r -p P *.TXT");
    d.pkzip(" -r -P F *.TXT");
    EXPECT_EQ(d.members("N.ZIP"), (Names{"a.txt", "c.txt"}));
    EXPECT_EQ(d.members("P.ZIP"), (Names{"a.txt", "sub/deep/c.txt"}));
    EXPECT_EQ(d.members("F.ZIP"), (Names{"work/a.txt", "work/sub/deep/c.txt"}));
}

// Without paths both files would become a.txt, and one would take the other's place. The run is
// refused before an archive exists.
TEST(Pkzip, TwoFilesOfOneNameWithoutPathsAreAnError) {
    Desk d;
    d.tree.file("work/a.txt", "1");
    d.tree.file("work/sub/a.txt", "2");
    EXPECT_EQ(d.pkzip(" -r A *.TXT").status, 16);
    EXPECT_FALSE(d.tree.exists("work/A.ZIP"));
}

TEST(Pkzip, ExcludesFromTheSwitchAndFromAListFile) {
    Desk d;
    for (const char* f : {"work/a.txt", "work/b.bak", "work/c.tmp", "work/d.log"})
        d.tree.file(f, "x");
    d.tree.file("work/EXCL.LST", "*.LOG\r\n*.TMP\r\n");
    // *.TMP after the switch is a second exclude and not a name to add: c.tmp is missing from the
    // archive along with b.bak.
    d.pkzip(" ..\\A *.* -x*.BAK *.TMP");
    EXPECT_EQ(d.members("../A.ZIP"), (Names{"a.txt", "d.log", "EXCL.LST"}));
    // The list's lines end in CR LF, which must not become part of the patterns. The list file
    // itself matches "*.*" and none of its own patterns, so it is stored too.
    d.pkzip(" ..\\B *.* -x@EXCL.LST");
    EXPECT_EQ(d.members("../B.ZIP"), (Names{"a.txt", "b.bak", "EXCL.LST"}));
}

TEST(Pkzip, DateFilterTakesMmddyyAsFourDigitYears) {
    Desk d;
    d.tree.file("work/old.txt", "1");
    d.tree.file("work/new.txt", "2");
    d.age("work/old.txt", 400);
    // Six digits and the closing null need seven bytes.
    char recent[8];
    // Thirty days back lies between the two files: new.txt was written just now and old.txt is
    // dated well before.
    const time_t t = time(nullptr) - 30 * 86400;
    strftime(recent, sizeof recent, "%m%d%y", localtime(&t));
    d.pkzip(std::string(" -t") + recent + " ..\\A *.*");
    EXPECT_EQ(d.members("../A.ZIP"), (Names{"new.txt"}));
    // 010180 is 1980, not 2080: every file is on or after it.
    d.pkzip(" -t010180 ..\\B *.*");
    EXPECT_EQ(d.members("../B.ZIP"), (Names{"new.txt", "old.txt"}));
    // Four digits do not make a date of the mmddyy form, so the switch is refused and not read as
    // some other day.
    EXPECT_EQ(d.pkzip(" -t1301 C *.*").status, 16);
}

TEST(Pkzip, PasswordEncryptsWithoutReachingAnArgumentList) {
    Desk d;
    d.tree.file("work/a.txt", "secret text");
    // A zip in front of the real one records the arguments it was given.
    const std::string bin = d.tree.dir("bin");
    d.tree.file("bin/zip", "#!/bin/sh\necho \"$@\" >> " + d.tree.path("args.log") +
                               "\nexec /usr/bin/zip \"$@\"\n");
    // A script without execute permission would be passed over in the search along the PATH, and
    // nothing would be logged.
    chmod((bin + "/zip").c_str(), 0755);
    const auto out =
        d.run("PKZIP.EXE", " -sPa$s\"w A a.txt", "", {{"PATH", bin + ":" + std::getenv("PATH")}});
    EXPECT_EQ(out.status, 0) << out.output;
    EXPECT_TRUE(d.tests_good("A.ZIP", "Pa$s\"w"));
    EXPECT_FALSE(d.tests_good("A.ZIP", "wrong"));
    // The search is for the first part of the password only, so a form with the quote escaped
    // would be found as well.
    EXPECT_EQ(d.tree.read("args.log").find("Pa$s"), std::string::npos);
}

TEST(Pkzip, ArchiveCommentIsReadFromTheKeyboard) {
    Desk d;
    d.tree.file("work/a.txt", "1");
    // A line holding a single dot ends the comment, as zip has it, and is not part of the text.
    d.pkzip(" -z A a.txt", "made by a test\n.\n");
    archivers::Run r({"unzip", "-z", d.tree.path("work/A.ZIP")});
    r.capture = true;
    EXPECT_NE(archivers::run(r).output.find("made by a test"), std::string::npos);
}

TEST(Pkzip, ViewSortsTheListingItself) {
    Desk d;
    d.tree.file("work/b.txt", "12345678901234567890");
    d.tree.file("work/a.zz", "1");
    d.tree.file("work/c.aa", "123");
    d.pkzip(" A b.txt a.zz c.aa");
    // The sizes are 20, 1 and 3 bytes, so by size the order is a.zz, c.aa, b.txt, and "r" turns it
    // round. By extension it is aa, txt, zz. Without a sort letter the members stay in the order
    // they were added.
    struct Case {
        const char* tail;
        std::vector<std::string> order;
    } cases[] = {
        {" -v A", {"b.txt", "a.zz", "c.aa"}},    {" -vbn A", {"a.zz", "b.txt", "c.aa"}},
        {" -vbe A", {"c.aa", "b.txt", "a.zz"}},  {" -vbs A", {"a.zz", "c.aa", "b.txt"}},
        {" -vbsr A", {"b.txt", "c.aa", "a.zz"}},
    };
    for (const Case& c : cases) {
        const std::string out = d.pkzip(c.tail).output;
        std::size_t at = 0;
        for (const std::string& name : c.order) {
            // Each name is looked for from where the one before it was found, so a name that is
            // listed too early is missed and fails the case.
            const std::size_t found = out.find(name, at);
            ASSERT_NE(found, std::string::npos) << c.tail << "\n" << out;
            at = found;
        }
    }
}

TEST(Pkzip, MissingArchiveOrListFileExitsWith13) {
    Desk d;
    EXPECT_EQ(d.pkzip(" -v NONE").status, 13);
    EXPECT_EQ(d.pkzip(" A @NOLIST.LST").status, 13);
}

// The speed beside zip itself is the benchmark's to measure; here every name must arrive.
TEST(Pkzip, AddsAThousandFilesOfOneDirectory) {
    Desk d;
    for (int i = 0; i < 1000; ++i)
        d.tree.file("work/many/f" + std::to_string(i) + ".txt", "small file " + std::to_string(i));
    // The host directory and the DOS current directory have to mean the same place, so QIX_CWD_C
    // is changed together with it.
    d.work = d.tree.path("work/many");
    ASSERT_EQ(d.run("PKZIP.EXE", " C:\\ALL *.*", "", {{"QIX_CWD_C", "\\WORK\\MANY"}}).status, 0);
    // The members come back as a set, so a name stored twice would count once and a lost one would
    // show.
    EXPECT_EQ(d.members("../ALL.ZIP").size(), 1000u);
}

TEST(Pkzip, PasswordsWithQuotesBackslashesAndSignsReachZipWhole) {
    Desk d;
    d.tree.file("work/a.txt", "secret text");
    // Quotes, backslashes, dollar signs and a leading "=" may each mean something to a shell or to
    // an option parser. The password has to pass through all of it unchanged, and "q with its
    // single quote must not swallow the archive name after it.
    const std::vector<std::string> passwords = {"a\"b\\c$d", "b\\c$d", "\"q", "=x", "it's"};
    for (std::size_t i = 0; i < passwords.size(); ++i) {
        const std::string archive = "P" + std::to_string(i) + ".ZIP";
        EXPECT_EQ(d.pkzip(" -s" + passwords[i] + " " + archive + " a.txt").status, 0);
        EXPECT_TRUE(d.tests_good(archive, passwords[i])) << passwords[i];
    }
    // zip would take a leading "-" for an option: refused, and nothing is written.
    EXPECT_EQ(d.pkzip(" -s-x D a.txt").status, 16);
    EXPECT_FALSE(d.tree.exists("work/D.ZIP"));
    // -s alone asks at the terminal; with none to ask at, no archive is made unencrypted.
    archivers::Run asked({archiver_tests::program("PKZIP.EXE")});
    asked.cwd = d.work;
    asked.env = {{"QIX_TAIL", " -s E a.txt"},
                 {"QIX_DRIVES", "C=" + d.tree.root()},
                 {"QIX_DRIVE", "C"},
                 {"QIX_CWD_C", "\\WORK"}};
    asked.capture = true;
    asked.quiet_errors = true; // zip asks only where standard error is a terminal
    // The blank after -s makes E the archive name and not the password.
    EXPECT_NE(archivers::run(asked).status, 0);
    EXPECT_FALSE(d.tree.exists("work/E.ZIP"));
}

TEST(Pkzip, DeleteBuildsItsCopyOnTheTemporaryPath) {
    Desk d;
    d.tree.file("work/a.txt", "one");
    d.tree.file("work/b.doc", "two");
    d.tree.dir("tmp");
    d.pkzip(" A *.*");
    // The archive's bytes are kept to compare with: a -b directory that does not exist must end
    // the run before the archive is touched.
    const std::string before = d.tree.read("work/A.ZIP");
    EXPECT_EQ(d.pkzip(" -d -bC:\\NOWHERE A A.TXT").status, 16);
    EXPECT_EQ(d.tree.read("work/A.ZIP"), before);
    EXPECT_EQ(d.pkzip(" -d -bC:\\TMP A A.TXT").status, 0);
    EXPECT_EQ(d.members("A.ZIP"), (Names{"b.doc"}));
}

// The same exclude is written as a path from the current directory, from the root, with a drive,
// with a drive but no root, through ".." and with mixed slashes. \WORK\SUB\*.* covers the files of
// SUB itself and not those below it, so sub/deep/b.txt stays.
TEST(Pkzip, ExcludesNameTheirDirectoryInAnyForm) {
    Desk d;
    d.tree.file("work/a.txt", "1");
    d.tree.file("work/sub/a.txt", "2");
    d.tree.file("work/sub/deep/b.txt", "3");
    struct Case {
        const char* exclude;
        Names expected;
    } cases[] = {
        {"A.TXT", {"sub/deep/b.txt"}}, // a bare name, in every directory
        {"SUB\\A.TXT", {"a.txt", "sub/deep/b.txt"}},
        {"C:\\WORK\\SUB\\A.TXT", {"a.txt", "sub/deep/b.txt"}},
        {"\\WORK\\SUB\\*.*", {"a.txt", "sub/deep/b.txt"}},
        {"C:SUB\\DEEP\\*.TXT", {"a.txt", "sub/a.txt"}},
        {"..\\WORK\\SUB/DEEP\\B.TXT", {"a.txt", "sub/a.txt"}},
    };
    for (const Case& c : cases) {
        d.pkzip(std::string(" -r -p ..\\X *.TXT -x") + c.exclude);
        EXPECT_EQ(d.members("../X.ZIP"), c.expected) << c.exclude;
        // An X.ZIP left in place would be added to by the next case, and members from this one
        // would hide a wrong exclude.
        std::remove(d.tree.path("X.ZIP").c_str());
    }
}

TEST(Pkzip, ListFilesMayHoldBlankLinesAndTheListersSlashedNames) {
    Desk d;
    d.tree.file("work/a.txt", "1");
    d.tree.file("work/docs/read.me", "2");
    // The list mixes empty lines, lines of blanks, a name with blanks around it and a last line
    // without a line end.
    d.tree.file("work/NAMES.LST", "\r\n  a.txt  \r\n \t \r\n\r\ndocs/read.me");
    EXPECT_EQ(d.pkzip(" -p ..\\A @NAMES.LST").status, 0);
    // Nothing was recursed here, so -p has no path to keep and docs/read.me goes in as read.me; -P
    // below stores the whole path.
    EXPECT_EQ(d.members("../A.ZIP"), (Names{"a.txt", "read.me"}));
    EXPECT_EQ(d.pkzip(" -P ..\\B DOCS/READ.ME").status, 0);
    EXPECT_EQ(d.members("../B.ZIP"), (Names{"work/docs/read.me"}));
}

TEST(Pkzip, ViewShowsOnlyTheNamedMembers) {
    Desk d;
    d.tree.file("work/a.txt", "1");
    d.tree.file("work/b.doc", "2");
    d.pkzip(" A *.*");
    const std::string brief = d.pkzip(" -vb A *.DOC").output;
    EXPECT_NE(brief.find("b.doc"), std::string::npos) << brief;
    EXPECT_EQ(brief.find("a.txt"), std::string::npos) << brief;
    const std::string technical = d.pkzip(" -vt A *.DOC").output;
    EXPECT_NE(technical.find("b.doc"), std::string::npos) << technical;
    EXPECT_EQ(technical.find("a.txt"), std::string::npos) << technical;
    // The listing must not give away where the archive lies on the host.
    EXPECT_EQ(technical.find(d.tree.root()), std::string::npos) << technical;
    // A name that matches nothing is reported while the others are still listed. Only when no name
    // matches at all is the exit status 12.
    const auto partly = d.pkzip(" -vb A *.DOC NONE.X");
    EXPECT_NE(partly.output.find("PKZIP: no member matches NONE.X"), std::string::npos)
        << partly.output;
    EXPECT_NE(partly.output.find("b.doc"), std::string::npos) << partly.output;
    EXPECT_EQ(d.pkzip(" -v A NONE.X").status, 12);
}

// zipinfo's listing of the whole archive goes on to the screen as it comes, with a control
// character of a name made visible.
TEST(Pkzip, TheTechnicalListingOfTheWholeArchiveShowsNoControlCharacter) {
    Desk d;
    d.tree.file("work/NAMES.ZIP",
                testkit::named_archive({{"bell\x07.txt", "ring\n"}, {"plain.txt", "plain\n"}}));
    const auto out = d.pkzip(" -vt NAMES");
    EXPECT_EQ(out.status, 0) << out.output;
    // A control character is shown as "^" and the character 64 places up: 7 + 64 is 71, "G". The
    // newlines in the search text make the name fill its line.
    EXPECT_NE(out.output.find("\n  bell^G.txt\n"), std::string::npos) << out.output;
    EXPECT_NE(out.output.find("\n  plain.txt\n"), std::string::npos) << out.output;
    EXPECT_EQ(out.output.find('\x07'), std::string::npos) << out.output;
}

namespace {

// Runs PKZIP through a launcher (argv before the program), as Desk::run does otherwise.
archivers::Outcome pkzip_through(Desk& d, std::vector<std::string> launcher,
                                 const std::string& tail) {
    // The program goes last, so the launcher's own arguments come before it. An empty launcher
    // starts PKZIP directly.
    launcher.push_back(archiver_tests::program("PKZIP.EXE"));
    archivers::Run r(launcher);
    r.cwd = d.work;
    r.env = {{"QIX_TAIL", tail},
             {"QIX_DRIVES", "C=" + d.tree.root()},
             {"QIX_DRIVE", "C"},
             {"QIX_CWD_C", "\\WORK"}};
    r.capture = true;
    return archivers::run(r);
}

// Reads the names from the directory inside the zip file and not from a printed listing, so a line
// break stays part of its name. The archive must exist and be readable as a zip.
std::set<std::string> stored_names(Desk& d, const std::string& archive) {
    std::set<std::string> names;
    const auto dir = zipfmt::read_zip_directory(d.tree.path("work/" + archive));
    for (const auto& m : dir->members) names.insert(m.name);
    return names;
}

} // namespace

// zip reads the names to delete one a line: "xa\nKEEP.TXT" would also delete KEEP.TXT.
TEST(Pkzip, DeleteNeverSplitsANameHoldingALineBreak) {
    Desk d;
    d.tree.file("work/xa\nKEEP.TXT", "odd");
    d.tree.file("work/KEEP.TXT", "keep");
    d.tree.file("work/xb.txt", "gone");
    // The archive is made by zip itself, with the odd name passed as an argument of its own, so
    // the line break is stored as it is.
    archivers::Run zip({"zip", "-q", "-X", "A.ZIP", "xa\nKEEP.TXT", "KEEP.TXT", "xb.txt"});
    zip.cwd = d.work;
    ASSERT_EQ(archivers::run(zip).status, 0);
    const auto out = d.pkzip(" -d A X*.*");
    EXPECT_EQ(out.status, 0) << out.output;
    // X*.* chooses both xa and xb.txt, but only xb.txt goes. The member with the line break stays,
    // and so does KEEP.TXT, which was never chosen.
    EXPECT_EQ(stored_names(d, "A.ZIP"), (Names{"xa\nKEEP.TXT", "KEEP.TXT"}));
    EXPECT_NE(out.output.find("line break stays: xa^JKEEP.TXT"), std::string::npos) << out.output;
    EXPECT_EQ(d.pkzip(" -d A XA*.*").status, 12); // only that member chosen: nothing to do
}

// One file that cannot be read does not cost the run: the rest go in, it is named, and the
// exit status says that something was left out.
TEST(Pkzip, AnUnreadableFileIsNamedAndTheRestAreAdded) {
    Desk d;
    d.tree.file("work/a.txt", "one");
    d.tree.file("work/b.txt", "two");
    const std::string locked = d.tree.file("work/locked.txt", "secret");
    ::chmod(locked.c_str(), 0);
    std::vector<std::string> launcher;
    if (::geteuid() == 0) { // root reads everything: run as nobody over a tree open to all
        ::chmod(d.tree.root().c_str(), 0777);
        ::chmod(d.work.c_str(), 0777);
        // Making A.ZIP and removing a.txt need write permission on the directory and not on the
        // files, which is why the directories were opened.
        launcher = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    }
    const auto out = pkzip_through(d, launcher, " -m A *.TXT");
    EXPECT_EQ(out.status, 18) << out.output;
    EXPECT_EQ(d.members("A.ZIP"), (Names{"a.txt", "b.txt"}));
    EXPECT_NE(out.output.find("cannot read locked.txt"), std::string::npos) << out.output;
    EXPECT_FALSE(d.tree.exists("work/a.txt")); // moved
    EXPECT_TRUE(d.tree.exists("work/locked.txt"));
}

// -b on another file system: the new archive is copied beside the old one before it replaces
// it. When that copy cannot be written, the old archive stays, no work file is left behind,
// and the message says what failed.
TEST(Pkzip, AFailedCommitAcrossFileSystemsLeavesNothingBehind) {
    Desk d;
    d.tree.file("work/a.txt", "one");
    ASSERT_EQ(d.pkzip(" A a.txt").status, 0);
    // 200,000 bytes of noise hardly shrink, so the new archive cannot fit into the 96k file
    // system.
    std::string noise(200'000, '\0');
    unsigned state = 12345;
    // The unsigned state wraps round on overflow, which gives the same bytes in each run. The byte
    // is taken from bit 16 up, as the lowest bits of such a generator repeat after a few steps and
    // would compress.
    for (char& c : noise) c = static_cast<char>((state = state * 1103515245 + 12345) >> 16);
    d.tree.file("work/big.bin", noise);
    d.tree.dir("work/small");
    d.tree.dir("build");
    // A small file system of its own for the archive's directory, in a private namespace.
    const std::string script = R"(
        mount -t tmpfs -o size=96k tmpfs small || exit 77
        cp A.ZIP small/A.ZIP && cp A.ZIP before.zip
        "$@"
        echo "status $?"
        cmp -s small/A.ZIP before.zip && echo "unchanged"
        echo "left:" $(ls -A small) $(ls -A ../build)
    )";
    // C:\BUILD stays on the tree's file system while SMALL is the new mount, so the finished
    // archive cannot simply be renamed into place.
    const auto out = pkzip_through(d, {"unshare", "-rm", "sh", "-c", script, "sh"},
                                   " -bC:\\BUILD SMALL\\A big.bin");
    if (out.output.empty()) GTEST_SKIP() << "no private mounts here";
    EXPECT_NE(out.output.find("status 3"), std::string::npos) << out.output;
    EXPECT_NE(out.output.find("No space left on device"), std::string::npos) << out.output;
    // The failure must be put down to the full disk and not to a damaged archive.
    EXPECT_EQ(out.output.find("did not test good"), std::string::npos) << out.output;
    EXPECT_NE(out.output.find("unchanged\nleft: A.ZIP\n"), std::string::npos) << out.output;
}

// TERM, HUP or Ctrl-C while zip works (here: waits for the archive comment) abandons the
// run: no archive is written, nothing is moved, no work file stays, and PKZIP ends by the
// signal.
TEST(Pkzip, TermHupAndInterruptAbandonTheRun) {
    for (const int sig : {SIGTERM, SIGHUP, SIGINT}) {
        Desk d;
        d.tree.file("work/a.txt", "one");
        const std::string tail = " -m -z A a.txt";
        const std::vector<std::string> env_text = {
            "QIX_TAIL=" + tail, "QIX_DRIVES=C=" + d.tree.root(), "QIX_DRIVE=C", "QIX_CWD_C=\\WORK",
            "PATH=" + std::string(std::getenv("PATH"))};
        std::vector<char*> envp;
        for (const auto& e : env_text) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        const std::string exe = archiver_tests::program("PKZIP.EXE");
        char* argv[] = {const_cast<char*>(exe.c_str()), nullptr};
        // The write end of the first pipe is held open and nothing is written to it, so zip keeps
        // waiting for its comment until the signal comes.
        int in[2], out[2];
        ASSERT_EQ(::pipe(in), 0);
        ASSERT_EQ(::pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        // Only the child changes directory; the test process stays where it is.
        posix_spawn_file_actions_addchdir_np(&actions, d.work.c_str());
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        std::string shown;
        char buf[256];
        ssize_t n;
        // Waiting for zip's own line makes sure that the signal arrives while zip is at work and
        // not before it has started.
        while (shown.find("adding: a.txt") == std::string::npos &&
               (n = ::read(out[0], buf, sizeof buf)) > 0)
            shown.append(buf, static_cast<std::size_t>(n));
        ::kill(pid, sig);
        // The read ends only when no process holds the pipe's write end any more, so this also
        // waits for a zip that still has it open.
        while ((n = ::read(out[0], buf, sizeof buf)) > 0)
            shown.append(buf, static_cast<std::size_t>(n));
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(in[1]);
        ::close(out[0]);
        // A status of its own after catching the signal would not do: the parent must see that
        // PKZIP died by that very signal.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << shown;
        EXPECT_FALSE(d.tree.exists("work/A.ZIP")) << shown;
        EXPECT_TRUE(d.tree.exists("work/a.txt"));
        Names left;
        // The iterator also gives names that begin with a dot, so a hidden work file would be
        // found too.
        for (const auto& e : std::filesystem::directory_iterator(d.work))
            left.insert(e.path().filename().string());
        EXPECT_EQ(left, (Names{"a.txt"}));
    }
}
