/*
 * Exercises the file operations of the DOS file system (copy, rename, remove, directories,
 * whole-file reads and writes) against real files in a temporary tree. A test sets up host files
 * through the tree, acts on them by DOS name through the FileSystem, then checks the DOS error
 * code and looks at the host side again. Failure cases also check that neither source nor
 * destination was harmed. Tests that depend on permission bits run their body through
 * as_ordinary_user, as the super-user would pass those checks. The last test builds a FileSystem
 * of its own, because it needs one drive spanning two host file systems.
 */
#include "dos/binary_file.h"
#include "tests/dos/dos_fixture.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using dostest::as_ordinary_user;
using dostest::DosFixture;

// No stray temporary files are left in a directory.
bool only(const testkit::TempTree& tree, std::string_view dir, std::vector<std::string> names) {
    // The comparison is exact: an extra entry fails it just as a missing one does. Subdirectories
    // count by name, but their contents are not looked into, so a nested directory needs a call of
    // its own.
    std::vector<std::string> found;
    for (const auto& e : std::filesystem::directory_iterator(tree.path(dir)))
        found.push_back(e.path().filename().string());
    // A directory iterator promises no order, so both lists are sorted before they are compared
    // and callers may give the names in any order.
    std::sort(found.begin(), found.end());
    std::sort(names.begin(), names.end());
    return found == names;
}

// A destination that is a drive or an existing directory receives the file under its long host
// name. "D:" alone stands for the current directory of D:, here its root, so the copy becomes
// d/report.text.
TEST(Copy, DestinationsAsTheBrowserGivesThem) {
    struct Case {
        const char* to;
        const char* made; // host path of the copy, below the tree
    };
    for (const Case& c : {Case{"C:\\COPY.TXT", "c/COPY.TXT"}, Case{"D:", "d/report.text"},
                          Case{"D:\\", "d/report.text"}, Case{"C:\\SUB", "c/sub/report.text"},
                          Case{"C:\\SUB\\", "c/sub/report.text"}}) {
        DosFixture f;
        f.tree.file("c/report.text", "the data");
        f.tree.dir("c/sub");
        // The four-letter extension does not fit an 8.3 name, so the source is addressed by its
        // alias: REPORT, ~1 and the extension cut to TEX. The copy must still be called
        // report.text, not REPORT~1.TEX.
        f.fs->copy("REPORT~1.TEX", c.to);
        EXPECT_EQ(f.fs->error(), 0) << c.to;
        EXPECT_EQ(f.tree.read(c.made), "the data") << c.to;
        EXPECT_EQ(f.tree.read("c/report.text"), "the data");
    }
}

TEST(Copy, ReplacesAnExistingFileAndKeepsItsDate) {
    DosFixture f;
    const std::string src = f.tree.file("c/a.txt", "new");
    f.tree.file("d/a.txt", "old contents");
    // The first entry is the access time, which UTIME_OMIT leaves alone. The second sets the
    // modification time to a moment far in the past, so a copy stamped with the present time
    // cannot pass the check below.
    const timespec times[2] = {{0, UTIME_OMIT}, {1000000000, 0}};
    utimensat(AT_FDCWD, src.c_str(), times, 0);
    f.fs->copy("A.TXT", "D:\\A.TXT");
    EXPECT_EQ(f.fs->error(), 0);
    EXPECT_EQ(f.tree.read("d/a.txt"), "new");
    struct stat st {};
    stat(f.tree.path("d/a.txt").c_str(), &st);
    EXPECT_EQ(st.st_mtime, 1000000000);
    // The old file was replaced under its own host name: neither a second spelling of A.TXT nor a
    // temporary file may remain beside it.
    EXPECT_TRUE(only(f.tree, "d", {"a.txt"}));
}

TEST(Copy, FailuresLeaveNoPartAndNeverHarmTheSource) {
    as_ordinary_user([] {
        struct Case {
            const char* from;
            const char* to;
            // The codes are DOS error numbers: 2 file not found, 3 path not found, 5 access
            // denied, 15 invalid drive.
            int error;
        };
        for (const Case& c : {
                 Case{"A.TXT", "C:\\NODIR\\A.TXT", 3}, Case{"A.TXT", "A.TXT", 5}, // onto itself
                 Case{"A.TXT", "C:\\.\\a.txt", 5}, // the same file by another name
                 Case{"MISSING.TXT", "D:\\", 2}, Case{"NODIR\\A.TXT", "D:\\", 3},
                 Case{"SUB", "D:\\", 5}, // a directory is no file
                 Case{"A.TXT", "Q:\\", 15},
                 Case{"A.TXT", "D:\\LOCKED\\A.TXT", 5}, // no permission to write there
                 Case{"A.TXT", "D:\\RO.TXT", 5},        // a read-only destination
                 Case{"A.TXT", "D:\\NODIR\\", 3},       // a directory that is not there
             }) {
            // Each case gets a fresh tree, so what one case does cannot hide or cause an error in
            // the next. It is built inside the body so that the user who runs the body also owns
            // the files and may change their modes.
            DosFixture f;
            f.tree.file("c/a.txt", "precious");
            f.tree.dir("c/sub");
            f.tree.file("d/ro.txt", "kept");
            chmod(f.tree.path("d/ro.txt").c_str(), 0444);
            // Mode 0555 lets the directory be listed but not written to, so a copy into it must
            // fail while the check below can still read it and find it empty.
            chmod(f.tree.dir("d/locked").c_str(), 0555);
            f.fs->copy(c.from, c.to);
            EXPECT_EQ(f.fs->error(), c.error) << c.from << " -> " << c.to;
            EXPECT_EQ(f.tree.read("c/a.txt"), "precious") << c.to;
            EXPECT_EQ(f.tree.read("d/ro.txt"), "kept");
            EXPECT_TRUE(only(f.tree, "c", {"a.txt", "sub"})) << c.to;
            EXPECT_TRUE(only(f.tree, "d", {"ro.txt", "locked"})) << c.to;
            EXPECT_TRUE(only(f.tree, "d/locked", {})) << c.to;
        }
    });
}

TEST(Rename, MovesWithinADrive) {
    struct Case {
        const char* from;
        const char* to;
        const char* made;
    };
    // A new name is made as typed (B.TXT), a move into a directory keeps the host name (a.txt),
    // and a replaced file keeps the spelling it had (old.txt, although the target was OLD.TXT).
    for (const Case& c :
         {Case{"A.TXT", "B.TXT", "c/B.TXT"}, Case{"A.TXT", "SUB", "c/sub/a.txt"},
          Case{"A.TXT", "SUB\\", "c/sub/a.txt"}, Case{"\\A.TXT", "C:", "c/sub/a.txt"},
          Case{"A.TXT", "SUB\\Z.TXT", "c/sub/Z.TXT"},
          Case{"A.TXT", "OLD.TXT", "c/old.txt"}}) { // an existing one goes
        DosFixture f;
        f.tree.file("c/a.txt", "moved");
        f.tree.file("c/old.txt", "replaced");
        f.tree.dir("c/sub");
        // "C:" means the current directory of C:, so SUB must be current for the file to land in
        // c/sub. That is also why this case names its source from the root, as \A.TXT.
        if (std::string_view(c.to) == "C:") f.fs->change_dir("SUB");
        f.fs->rename(c.from, c.to);
        EXPECT_EQ(f.fs->error(), 0) << c.to;
        EXPECT_EQ(f.tree.read(c.made), "moved") << c.to;
        EXPECT_FALSE(f.tree.exists("c/a.txt")) << c.to;
    }
}

// The current directory is kept as a path, so renaming one of its parents has to change that path
// too, or relative names would stop resolving.
TEST(Rename, TheCurrentDirectoryMovesWithItsDirectory) {
    DosFixture f;
    f.tree.file("c/work/sub/a.txt", "x");
    f.tree.dir("c/done");
    f.fs->change_dir("WORK\\SUB");
    // DONE already exists, so WORK moves into it and becomes \DONE\WORK. JOB does not exist
    // further down, so there the directory takes the new name itself, and C:\DONE\WORK\SUB becomes
    // C:\JOB\SUB.
    f.fs->rename("\\WORK", "\\DONE");
    EXPECT_EQ(f.fs->error(), 0);
    EXPECT_EQ(f.fs->current_dir(), "C:\\DONE\\WORK\\SUB");
    EXPECT_TRUE(f.fs->exists("A.TXT"));
    f.fs->rename("\\DONE\\WORK", "\\JOB");
    EXPECT_EQ(f.fs->current_dir(), "C:\\JOB\\SUB");
    f.fs->rename("A.TXT", "B.TXT"); // a file leaves the current directory alone
    EXPECT_EQ(f.fs->current_dir(), "C:\\JOB\\SUB");
}

TEST(Rename, FailuresNeverLoseTheFile) {
    as_ordinary_user([] {
        struct Case {
            const char* from;
            const char* to;
            // Beyond the codes used for copying, 13 answers a rename that would leave the file
            // under the name it has, and 17 a rename to another drive, which is refused rather
            // than turned into a copy.
            int error;
        };
        for (const Case& c : {
                 Case{"A.TXT", "A.TXT", 13}, // its own name
                 Case{"A.TXT", "a.txt", 13},
                 Case{"A.TXT", "C:\\", 13},      // its own directory keeps the name
                 Case{"A.TXT", "D:\\A.TXT", 17}, // across drives
                 Case{"A.TXT", "NODIR\\B.TXT", 3},
                 Case{"MISSING.TXT", "B.TXT", 2},
                 Case{"A.TXT", "RO.TXT", 5},
                 Case{"A.TXT", "LOCKED\\B.TXT", 5},
                 Case{"A.TXT", "NODIR\\", 3},
             }) {
            DosFixture f;
            f.tree.file("c/a.txt", "precious");
            f.tree.file("c/ro.txt", "kept");
            // A host rename asks only for write permission on the directory, and c is writable.
            // The read-only target is therefore spared only if the file system checks the file's
            // own mode first.
            chmod(f.tree.path("c/ro.txt").c_str(), 0444);
            chmod(f.tree.dir("c/locked").c_str(), 0555);
            f.fs->rename(c.from, c.to);
            EXPECT_EQ(f.fs->error(), c.error) << c.from << " -> " << c.to;
            EXPECT_EQ(f.tree.read("c/a.txt"), "precious") << c.to;
            EXPECT_EQ(f.tree.read("c/ro.txt"), "kept") << c.to;
            EXPECT_TRUE(only(f.tree, "c", {"a.txt", "ro.txt", "locked"})) << c.to;
        }
    });
}

// Told to keep a file already there, a rename or copy leaves whatever holds the name when it
// puts the file in place, however the name leads to it, and says so (error 5): the browser's
// rename and its Skip mode look first, and a file may come between the look and the rename.
TEST(Rename, KeepingWhatIsThereNeverReplacesIt) {
    using IfTaken = dos::FileSystem::IfTaken;
    struct Case {
        const char* to;
        const char* kept; // below c/
        const char* content;
    };
    for (const bool copy : {false, true}) {
        // Four ways to reach a taken name: directly in another case, through the short alias of a
        // long name, through a directory that already holds an a.txt, and through a symbolic link.
        for (const Case& c :
             {Case{"OLD.TXT", "old.txt", "kept"}, Case{"LONGNA~1.TXT", "Long Name.txt", "long"},
              Case{"SUB", "sub/a.txt", "in sub"}, Case{"LINK.TXT", "old.txt", "kept"}}) {
            SCOPED_TRACE(testing::Message() << (copy ? "copy to " : "rename to ") << c.to);
            DosFixture f;
            f.tree.file("c/a.txt", "moved");
            f.tree.file("c/old.txt", "kept");
            f.tree.file("c/Long Name.txt", "long");
            f.tree.file("c/sub/a.txt", "in sub");
            // The link target is relative, so it resolves beside the link, to c/old.txt. Keeping
            // must protect both the link, which the listing below expects, and the file behind it.
            ASSERT_EQ(symlink("old.txt", f.tree.path("c/link.txt").c_str()), 0);
            if (copy)
                f.fs->copy("A.TXT", c.to, IfTaken::Keep);
            else
                f.fs->rename("A.TXT", c.to, IfTaken::Keep);
            EXPECT_EQ(f.fs->error(), 5);
            EXPECT_EQ(f.tree.read(std::string("c/") + c.kept), c.content);
            EXPECT_EQ(f.tree.read("c/a.txt"), "moved");
            EXPECT_TRUE(
                only(f.tree, "c", {"a.txt", "old.txt", "Long Name.txt", "sub", "link.txt"}));
        }
        DosFixture f; // a free name is taken as before
        f.tree.file("c/a.txt", "moved");
        if (copy)
            f.fs->copy("A.TXT", "NEW.TXT", IfTaken::Keep);
        else
            f.fs->rename("A.TXT", "NEW.TXT", IfTaken::Keep);
        EXPECT_EQ(f.fs->error(), 0);
        EXPECT_EQ(f.tree.read("c/NEW.TXT"), "moved");
        // The source must still exist after a copy and be gone after a rename, which is exactly
        // the value of the flag.
        EXPECT_EQ(f.tree.exists("c/a.txt"), copy);
    }
}

TEST(Copy, ADirectoryNameIsNeverMadeAFile) {
    DosFixture f;
    f.tree.file("c/a.txt", "new");
    f.tree.file("c/old", "kept");
    // The trailing backslash makes this the name of a directory. OLD is a plain file, so the path
    // is not found (3), and the file must not be overwritten as if the backslash were absent.
    f.fs->copy("A.TXT", "OLD\\");
    EXPECT_EQ(f.fs->error(), 3);
    EXPECT_EQ(f.tree.read("c/old"), "kept");
    EXPECT_FALSE(f.fs->write_file("OLD\\", "lost"));
    EXPECT_EQ(f.fs->error(), 3);
    EXPECT_FALSE(f.fs->write_file("NEW.TXT\\", "x"));
    EXPECT_EQ(f.fs->error(), 3);
    EXPECT_EQ(f.tree.read("c/old"), "kept");
    // These names all lead to directories that exist, so the answer is access denied (5) rather
    // than path not found (3). The empty name and "." mean the current directory.
    for (const char* root : {"C:", "C:\\", "D:", "", "."}) { // the current directory is C:'s root
        EXPECT_FALSE(f.fs->write_file(root, "x")) << root;
        EXPECT_EQ(f.fs->error(), 5) << root;
    }
    EXPECT_TRUE(only(f.tree, "c", {"a.txt", "old"}));
}

TEST(Copy, ASpecialFileIsRefusedNotWaitedFor) {
    DosFixture f;
    // Opening a FIFO for reading normally blocks until a writer appears. Nobody writes to this
    // one, so an operation that opened it that way would hang the test instead of failing it.
    ASSERT_EQ(mkfifo(f.tree.path("c/pipe").c_str(), 0666), 0);
    f.fs->copy("PIPE", "D:\\");
    EXPECT_EQ(f.fs->error(), 5);
    EXPECT_TRUE(only(f.tree, "d", {}));
    EXPECT_FALSE(f.fs->read_file("PIPE"));
    EXPECT_EQ(f.fs->error(), 5);
    // A BinaryFile reports through the error code of the file system it is given, so the same
    // error() call serves for it.
    dos::BinaryFile file(*f.fs);
    file.open("PIPE");
    EXPECT_EQ(f.fs->error(), 5);
    EXPECT_FALSE(file.is_open());
}

TEST(Remove, DeletesFilesOnly) {
    as_ordinary_user([] {
        DosFixture f;
        f.tree.file("c/a.txt");
        f.tree.file("c/ro.txt");
        chmod(f.tree.path("c/ro.txt").c_str(), 0444);
        f.tree.dir("c/sub");
        struct Case {
            const char* path;
            int error;
        };
        // The cases share one tree and their order matters: A.TXT is deleted by the first, so the
        // second finds it missing (2). RO.TXT lies in a writable directory where the host would
        // allow the deletion, so its error 5 depends on the file's own mode.
        for (const Case& c : {Case{"A.TXT", 0}, Case{"A.TXT", 2}, Case{"SUB", 5},
                              Case{"NODIR\\A.TXT", 3}, Case{"RO.TXT", 5}}) {
            f.fs->remove(c.path);
            EXPECT_EQ(f.fs->error(), c.error) << c.path;
        }
        EXPECT_FALSE(f.tree.exists("c/a.txt"));
        EXPECT_TRUE(f.tree.exists("c/sub"));
    });
}

TEST(Directories, MakeAndRemoveWithDosErrors) {
    DosFixture f;
    f.tree.file("c/full/x.txt");
    f.tree.dir("c/here");
    // Makes HERE the current directory of C:, which is what the case expecting error 16 relies on.
    f.fs->change_dir("HERE");
    struct Case {
        bool make;
        const char* path;
        int error;
    };
    // The cases run in order on one tree: NEWDIR is made, refused a second time in another case
    // (5), removed, and then missing (3). Moving a row changes the errors expected of the others.
    for (const Case& c : {
             Case{true, "\\NEWDIR", 0},
             Case{true, "\\newdir", 5},     // exists
             Case{true, "\\NODIR\\SUB", 3}, // parent missing
             Case{false, "\\NEWDIR", 0},
             Case{false, "\\NEWDIR", 3},      // missing
             Case{false, "\\FULL", 5},        // not empty
             Case{false, "\\HERE", 16},       // the current directory of its drive
             Case{false, "\\FULL\\X.TXT", 3}, // a file
             Case{true, "D:\\NEW", 0},
             Case{false, "D:\\NEW", 0},
             Case{true, "Q:\\NEW", 15},
         }) {
        if (c.make)
            f.fs->make_dir(c.path);
        else
            f.fs->remove_dir(c.path);
        EXPECT_EQ(f.fs->error(), c.error) << (c.make ? "make " : "remove ") << c.path;
    }
    EXPECT_FALSE(f.tree.exists("c/NEWDIR"));
    EXPECT_TRUE(f.tree.exists("c/here"));
}

// Besides its answer, exists leaves a code telling why: 0 when found, 2 when only the file is
// missing, 3 when its directory is missing too.
TEST(Exists, SetsTheErrorOfTheOpenTest) {
    DosFixture f;
    f.tree.file("c/a.txt");
    EXPECT_TRUE(f.fs->exists("A.TXT"));
    EXPECT_EQ(f.fs->error(), 0);
    EXPECT_FALSE(f.fs->exists("B.TXT"));
    EXPECT_EQ(f.fs->error(), 2);
    EXPECT_FALSE(f.fs->exists("X\\B.TXT"));
    EXPECT_EQ(f.fs->error(), 3);
}

TEST(DataFiles, ALinkedFileIsReplacedWhereItLies) {
    DosFixture f;
    f.tree.file("d/real.dat", "old");
    // The link lies on C: and its target on D:. Putting a new file in place under the link's name
    // would turn the link into a plain file and leave real.dat old, so the write has to follow the
    // link first.
    ASSERT_EQ(symlink(f.tree.path("d/real.dat").c_str(), f.tree.path("c/QIXCFG.DAT").c_str()), 0);
    EXPECT_TRUE(f.fs->write_file("QIXCFG.DAT", "new"));
    EXPECT_EQ(f.tree.read("d/real.dat"), "new");
    struct stat st {};
    // lstat looks at the link itself, where stat would report the file behind it.
    ASSERT_EQ(lstat(f.tree.path("c/QIXCFG.DAT").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}

TEST(DataFiles, WriteReplacesWholeOrNotAtAll) {
    as_ordinary_user([] {
        DosFixture f;
        EXPECT_TRUE(f.fs->write_file("QIXCFG.DAT", "first"));
        EXPECT_EQ(f.fs->read_file("qixcfg.dat").value_or(""), "first");
        EXPECT_TRUE(f.fs->write_file("QIXCFG.DAT", "second"));
        EXPECT_EQ(f.tree.read("c/QIXCFG.DAT"), "second");
        EXPECT_FALSE(f.fs->write_file("NODIR\\QIXCFG.DAT", "x"));
        EXPECT_EQ(f.fs->error(), 3);
        EXPECT_FALSE(f.fs->read_file("MISSING.DAT").has_value());
        EXPECT_EQ(f.fs->error(), 2);
        EXPECT_TRUE(only(f.tree, "c", {"QIXCFG.DAT"}));
        // Only the directory becomes read-only here, while the file's mode stays as it was. The
        // write must still fail with 5 and leave "second" intact, not truncated or half written.
        chmod(f.tree.path("c").c_str(), 0555);
        EXPECT_FALSE(f.fs->write_file("QIXCFG.DAT", "third"));
        EXPECT_EQ(f.fs->error(), 5);
        // Write permission comes back so that in the next step the file's own mode is the only
        // possible reason for the refusal.
        chmod(f.tree.path("c").c_str(), 0755);
        EXPECT_EQ(f.tree.read("c/QIXCFG.DAT"), "second");
        chmod(f.tree.path("c/QIXCFG.DAT").c_str(), 0444);
        EXPECT_FALSE(f.fs->write_file("QIXCFG.DAT", "fourth"));
        EXPECT_EQ(f.fs->error(), 5);
        EXPECT_EQ(f.tree.read("c/QIXCFG.DAT"), "second");
    });
}

} // namespace

namespace {

// A move between two host file systems of one drive copies the whole file, then deletes the
// source; it needs a second file system, which /dev/shm usually is.
TEST(Rename, AcrossHostFileSystemsOfOneDriveCopiesThenDeletes) {
    testkit::TempTree tree;
    std::string other = "/dev/shm/qixtest.XXXXXX";
    // mkdtemp writes the generated name over the X characters, so afterwards the string holds the
    // real path of the directory.
    if (!mkdtemp(other.data())) GTEST_SKIP() << "no second file system";
    struct stat a {
    }, b{};
    stat(tree.root().c_str(), &a);
    stat(other.c_str(), &b);
    // Equal device numbers mean both directories are on one file system, where a plain rename
    // would do and the copying path would not be tested. The directory lies outside the temporary
    // tree, so it is removed by hand before skipping.
    if (a.st_dev == b.st_dev) {
        rmdir(other.c_str());
        GTEST_SKIP() << "no second file system";
    }
    tree.file("big.dat", std::string(300000, 'q'));
    // Mapping Z: to the host root puts both directories on one drive. With a drive for each, the
    // rename would end with error 17 before reaching the host.
    dos::FileSystem fs({{'Z', "/"}}, "/");
    const auto from = fs.dos_path(tree.path("big.dat"));
    const auto to = fs.dos_path(other);
    ASSERT_TRUE(from && to);
    // The target is an existing directory, so the file keeps its name and arrives as big.dat.
    fs.rename(*from, *to);
    EXPECT_EQ(fs.error(), 0);
    EXPECT_FALSE(tree.exists("big.dat"));
    struct stat moved {};
    EXPECT_EQ(stat((other + "/big.dat").c_str(), &moved), 0);
    // The full size must arrive: a copy that stopped after its first block of, say, 65536 bytes
    // would fall short of 300000.
    EXPECT_EQ(moved.st_size, 300000);
    std::filesystem::remove_all(other);
}

} // namespace
