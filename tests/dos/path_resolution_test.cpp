/*
 * Follows paths in both directions between DOS and host form, along with the current directory
 * they are resolved against. A FileSystem takes a drive table and a host start directory, picks
 * its first DOS directory from them, and then remembers one directory per drive. Relative paths
 * depend on that state, so the tables of cases that call change_dir run in a fixed order. Failures
 * are read from error() right after the call, as DOS error numbers: 2 for a missing file, 3 for a
 * missing path, 15 for an invalid drive.
 */
#include "tests/dos/dos_fixture.h"

#include <gtest/gtest.h>
#include <sys/statvfs.h>

namespace {

using dostest::DosFixture;

TEST(CurrentDir, StartsInTheDriveWithTheLongestMatchingRoot) {
    testkit::TempTree tree;
    tree.dir("home/ann/work");
    // C: lies inside Z:, so a start in home/ann/work matches both roots and the longer one must
    // win. A start in home lies above C: and can only be shown on Z:.
    const dos::DriveTable drives{{'C', tree.path("home/ann")}, {'Z', tree.root()}};
    struct Case {
        std::string start;
        std::string dir;
    };
    for (const Case& c : {Case{tree.path("home/ann/work"), "C:\\WORK"},
                          Case{tree.path("home/ann"), "C:\\"}, Case{tree.path("home/ann/"), "C:\\"},
                          Case{tree.path("home"), "Z:\\HOME"}, Case{"/", "Z:\\"}}) {
        dos::FileSystem fs(drives, c.start);
        EXPECT_EQ(fs.current_dir(), c.dir) << c.start;
    }
}

TEST(CurrentDir, AStartOutsideEveryDriveFallsBack) {
    testkit::TempTree tree;
    tree.dir("a");
    tree.dir("b");
    // The start "/" is above both roots and so on neither drive. Z: is then preferred over C:;
    // without a Z: the choice here is D:, the first of the two.
    dos::FileSystem with_z({{'C', tree.path("a")}, {'Z', tree.path("b")}}, "/");
    EXPECT_EQ(with_z.current_dir(), "Z:\\");
    dos::FileSystem without_z({{'D', tree.path("a")}, {'E', tree.path("b")}}, "/");
    EXPECT_EQ(without_z.current_dir(), "D:\\");
}

TEST(ChangeDir, AcceptsTheFormsDosAccepts) {
    DosFixture f;
    f.tree.dir("c/work/sub");
    f.tree.dir("c/My Files");
    f.tree.dir("d/data");
    struct Case {
        const char* path;
        const char* after; // current directory afterwards
        int error;
    };
    // One FileSystem runs through the whole list, so a case starts where the one before it ended:
    // "sub\" works only because "work" came first. A failed change sets the error and leaves the
    // directory alone. Adding or moving a case shifts the expected results of those after it.
    for (const Case& c : {
             Case{"work", "C:\\WORK", 0},
             Case{"sub\\", "C:\\WORK\\SUB", 0},
             Case{"..", "C:\\WORK", 0},
             Case{"..\\..", "C:\\", 0},
             Case{"..", "C:\\", 0}, // never above the root
             Case{"\\work\\sub\\..\\..\\..\\work", "C:\\WORK", 0},
             Case{"c:\\", "C:\\", 0},
             Case{"MYFILE~1", "C:\\MYFILE~1", 0},
             Case{"\\", "C:\\", 0},
             Case{"nowhere", "C:\\", 3},
             Case{"nowhere\\sub", "C:\\", 3},
             Case{"Q:\\", "C:\\", 15},
             Case{"D:\\DATA", "D:\\DATA", 0},
             Case{"C:", "C:\\", 0},
             Case{"D:", "D:\\DATA", 0}, // each drive keeps its directory
             Case{"..", "D:\\", 0},
         }) {
        f.fs->change_dir(c.path);
        EXPECT_EQ(f.fs->error(), c.error) << c.path;
        EXPECT_EQ(f.fs->current_dir(), c.after) << c.path;
    }
}

TEST(ChangeDir, AFileIsNoDirectory) {
    DosFixture f;
    f.tree.file("c/a.txt");
    f.fs->change_dir("A.TXT");
    // The name exists, but a file in place of a directory gives the same error as a missing path.
    EXPECT_EQ(f.fs->error(), 3);
    EXPECT_EQ(f.fs->current_dir(), "C:\\");
}

TEST(HostPath, ResolvesThroughTheDosNames) {
    DosFixture f;
    f.tree.file("c/work/foo.tar.gz", "x");
    f.tree.file("c/work/Readme.txt", "x");
    f.tree.file("d/.bashrc", "x");
    f.tree.file("c/work/makefile", "x");
    f.tree.file("c/work/odd.", "x");
    // Paths without a leading backslash now start in C:\WORK, while D: still has its root as
    // current directory.
    f.fs->change_dir("WORK");
    struct Case {
        const char* path;
        bool allow_missing;
        std::string host; // empty: fails
        int error;
    };
    // allow_missing excuses the last part of a path only: new.txt gives a host path ending in
    // NEW.TXT, but MISSING\NEW.TXT still fails with 3. The new name must also be a valid DOS name,
    // which the blank in "bad name.txt" prevents.
    for (const Case& c : {
             Case{"FOOTAR~1.GZ", false, f.tree.path("c/work/foo.tar.gz"), 0},
             Case{"footar~1.gz", false, f.tree.path("c/work/foo.tar.gz"), 0},
             Case{"foo.tar.gz", false, f.tree.path("c/work/foo.tar.gz"),
                  0}, // host name as it stands
             Case{"C:\\WORK\\README.TXT", false, f.tree.path("c/work/Readme.txt"), 0},
             Case{"..\\WORK\\.\\readme.txt", false, f.tree.path("c/work/Readme.txt"), 0},
             Case{"C:README.TXT", false, f.tree.path("c/work/Readme.txt"), 0},
             Case{"D:BASHRC~1", false, f.tree.path("d/.bashrc"), 0},
             Case{"D:\\..\\..\\BASHRC~1", false, f.tree.path("d/.bashrc"), 0},
             Case{"C:\\", false, f.tree.path("c"), 0},
             Case{"MISSING.TXT", false, "", 2},
             Case{"MISSING\\A.TXT", false, "", 3},
             Case{"README.TXT\\A.TXT", false, "", 3},
             Case{"new.txt", true, f.tree.path("c/work/NEW.TXT"), 0},
             Case{"MISSING\\NEW.TXT", true, "", 3},
             Case{"bad name.txt", true, "", dos::err::INVALID_FILENAME},
             Case{"Q:\\A.TXT", false, "", 15},
             // "NAME." is the name without an extension.
             Case{"MAKEFILE.", false, f.tree.path("c/work/makefile"), 0},
             Case{"new.", true, f.tree.path("c/work/NEW"), 0},
             Case{"odd.", false, f.tree.path("c/work/odd."), 0},
         }) {
        const auto host = f.fs->host_path(c.path, c.allow_missing);
        EXPECT_EQ(f.fs->error(), c.error) << c.path;
        EXPECT_EQ(host.value_or(""), c.host) << c.path;
    }
}

TEST(DosPath, HostPathsShowAsDosPaths) {
    DosFixture f;
    f.tree.dir("c/My Work/src");
    // A directory whose host name does not fit 8.3 appears under its alias, the others in upper
    // case.
    EXPECT_EQ(f.fs->dos_path(f.tree.path("c/My Work/src")).value_or(""), "C:\\MYWORK~1\\SRC");
    EXPECT_EQ(f.fs->dos_path(f.tree.path("d")).value_or(""), "D:\\");
    EXPECT_FALSE(f.fs->dos_path("/somewhere/else").has_value());
}

TEST(Absolute, IsLexicalAndUpperCase) {
    DosFixture f;
    f.tree.dir("c/work");
    f.fs->change_dir("work");
    EXPECT_EQ(f.fs->absolute("a.txt"), "C:\\WORK\\A.TXT");
    // Climbs from C:\WORK to the root, where the second ".." has no effect. Neither b nor the x
    // and y below exist; the result comes from the text of the path and the current directories.
    EXPECT_EQ(f.fs->absolute("..\\..\\b"), "C:\\B");
    EXPECT_EQ(f.fs->absolute("d:x\\.\\y"), "D:\\X\\Y");
    EXPECT_EQ(f.fs->absolute("\\"), "C:\\");
    EXPECT_EQ(f.fs->absolute("a."), "C:\\WORK\\A");
}

TEST(FreeSpace, TrueBytesOrMinusOne) {
    DosFixture f;
    struct statvfs vfs {};
    ASSERT_EQ(statvfs(f.tree.path("c").c_str(), &vfs), 0);
    // f_bavail counts blocks in units of f_frsize. The cast comes before the product so that it is
    // computed in 64 bits.
    const std::int64_t free_bytes = static_cast<std::int64_t>(vfs.f_bavail) * vfs.f_frsize;
    // Drive 0 is the current one, here C:; otherwise 1 is A: and 26 is Z:, which the fixture does
    // not map. The tolerance is 1e8 bytes, about 100 MB.
    EXPECT_NEAR(static_cast<double>(f.fs->free_space(0)), static_cast<double>(free_bytes), 1e8);
    // Other programs write to the same disk meanwhile: near, not equal.
    EXPECT_NEAR(static_cast<double>(f.fs->free_space(3)), static_cast<double>(free_bytes),
                1e8);                   // C:
    EXPECT_EQ(f.fs->free_space(1), -1); // A: is not mapped
    EXPECT_EQ(f.fs->free_space(26), -1);
}

TEST(DriveTable, FromTheEnvironment) {
    const char* saved = std::getenv("QIX_DRIVES");
    // Copied now because setenv and unsetenv may invalidate the pointer getenv returned.
    // Afterwards saved only tells whether the variable was set.
    const std::string keep = saved ? saved : "";
    setenv("QIX_DRIVES", "c=/home/ann;D=/mnt/usb/;bad;Z=/", 1);
    // Letters are raised to upper case, the entry without "=" is skipped, and the trailing slash
    // of a root is kept.
    EXPECT_EQ(dos::drives_from_environment(),
              (dos::DriveTable{{'C', "/home/ann"}, {'D', "/mnt/usb/"}, {'Z', "/"}}));
    unsetenv("QIX_DRIVES");
    const auto defaults = dos::drives_from_environment();
    EXPECT_EQ(defaults.size(), 2u);
    EXPECT_EQ(defaults.at('Z'), "/");
    if (saved) setenv("QIX_DRIVES", keep.c_str(), 1);
}

} // namespace
