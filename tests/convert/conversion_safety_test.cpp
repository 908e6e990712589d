// What a conversion must never do: offer to erase an archive whose members the new ZIP does
// not hold as they were, zip files that are not its own, or replace a member of a ZIP that was
// there before. Each case is an archive built here to show the fault.
#include "convert/converts.h"
#include "tests/convert/convert_world.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using converttest::ConvertTest;
using testkit::Members;

struct ConversionSafety : ConvertTest {
    // One archive converted in batch form, a key ready for each message window.
    void convert_batch(const std::string& archive, const std::string& program) {
        console.on_key_wait = [&](int) { console.keys({' '}); };
        p.convert.CONVERT_STATUS = 2;
        p.convert.CONVERT_PROGRAM = program;
        p.opt.ZIP_NAME = archive;
        convert::CONVERTS(p);
    }
    void tar(const std::string& archive, const std::vector<std::string>& args,
             const std::string& mode = "cf") {
        std::vector<std::string> argv{"tar", mode, tree.path("WORK/" + archive)};
        argv.insert(argv.end(), args.begin(), args.end());
        archivers::Run r(argv);
        r.cwd = tree.path("SRC");
        ASSERT_EQ(archivers::run(r).status, 0);
    }
};

// The LZH header at which the second member starts, made unreadable.
std::string lzh_with_a_bad_middle_header() {
    const Members three{{"ONE.TXT", "first"}, {"TWO.TXT", "second"}, {"THREE.TXT", "third"}};
    std::string bytes = testkit::lzh_bytes(three);
    const std::size_t second = testkit::lzh_bytes({three[0]}).size() - 1;
    bytes[second + 1] = static_cast<char>(bytes[second + 1] ^ 0x55); // its header sum
    return bytes;
}

} // namespace

// An archive whose reading stops before its end: the message window says so, and it is not
// offered for erasing.
TEST_F(ConversionSafety, ACutArchiveFailsAndSaysSo) {
    tree.file("WORK/CUT.LZH", lzh_with_a_bad_middle_header());
    struct Case {
        const char* archive;
        const char* program;
        std::vector<std::string> said; // any of these
    } cases[] = {
        {"CUT.LZH",
         "LHA e",
         {"CUT.LZH: ARCHIVE CUT: NOT ALL READ", "CUT.LZH: UNPACK FAILED, NOT ZIPPED"}},
    };
    for (const Case& c : cases) {
        const std::size_t shown = messages().size();
        convert_batch(c.archive, c.program);
        EXPECT_FALSE(p.convert.CHECKED) << c.archive;
        ASSERT_EQ(messages().size(), shown + 1) << c.archive;
        EXPECT_THAT(c.said, testing::Contains(messages().back())) << c.archive;
        EXPECT_TRUE(tree.exists(std::string("WORK/") + c.archive));
    }
}

// Two members of one name, kept apart by the unpacker under a free name for the later one:
// the conversion passes with both in the new archive.
TEST_F(ConversionSafety, RepeatedNamesAreBothInTheNewZip) {
    tree.file("WORK/SAME.LZH",
              testkit::lzh_bytes({{"SAME.TXT", "the first"}, {"SAME.TXT", "the second"}}));
    tree.file("SRC/SAME.TXT", "the first");
    tar("SAME.TGZ", {"SAME.TXT"});
    tree.file("SRC/SAME.TXT", "the second one");
    tar("SAME.TGZ", {"SAME.TXT"}, "rf");
    for (const auto& [archive, program] :
         {std::pair{"SAME.LZH", "LHA e"}, {"SAME.TGZ", "UNPACK"}}) {
        convert_batch(archive, program);
        EXPECT_TRUE(p.convert.CHECKED) << archive << testing::PrintToString(messages());
        std::set<std::string> data;
        for (const auto& [name, bytes] : zip_files("WORK/SAME.ZIP")) data.insert(bytes);
        EXPECT_EQ(data.size(), 2u) << archive;
        EXPECT_TRUE(data.contains("the first")) << archive;
        std::filesystem::remove(tree.path("WORK/SAME.ZIP"));
    }
}

// An unpack program that ends well while its own list says a member was lost: the list, not
// its exit status nor what lies in the scratch directory, decides.
TEST_F(ConversionSafety, TheUnpackersListDecidesWhatEndedWell) {
    tree.file("SRC/A.TXT", "alpha");
    tree.file("SRC/B.TXT", "beta");
    tar("AB.TGZ", {"A.TXT", "B.TXT"});
    // Unpacks with tar, and writes the list it is given as its own.
    tree.file("BIN/TOLD",
              "#!/bin/sh\ncd \"$2\" && tar xf \"$1\" && cp \"$TOLD_LIST\" \"$QIX_MEMBER_LIST\"\n");
    ::chmod(tree.path("BIN/TOLD").c_str(), 0755);
    setenv("PATH", (tree.path("BIN") + ":" + std::getenv("PATH")).c_str(), 1);
    const std::string a = "F\t5\td0e0396a\tA.TXT\n", b = "F\t4\t8f910463\tB.TXT\n";
    struct Case {
        std::string list;
        const char* said;
    } cases[] = {
        {a + b + "END\twhole\n", nullptr},
        {a + b + "END\tcut\n", "AB.TGZ: ARCHIVE CUT: NOT ALL READ"},
        {a + a + b + "END\twhole\n", "AB.TGZ: A.TXT: TWO OF THIS NAME"},
        {"F\t5\t-\tA.TXT\n" + b + "END\twhole\n", "AB.TGZ: A.TXT: NOT UNPACKED"},
        {a + b + "F\t1\t00000000\tC.TXT\nEND\twhole\n", "AB.TGZ: C.TXT: NOT IN THE NEW ZIP"},
        {"F\t5\t00000000\tA.TXT\n" + b + "END\twhole\n", "AB.TGZ: A.TXT: CRC DIFFERS"},
        {"F\t6\td0e0396a\tA.TXT\n" + b + "END\twhole\n", "AB.TGZ: A.TXT: CUT SHORT"},
        {a + b + "D\t-\t-\tGONE\nEND\twhole\n", "AB.TGZ: GONE: DIRECTORY NOT KEPT"},
    };
    for (const Case& c : cases) {
        tree.file("TOLD.LST", c.list);
        setenv("TOLD_LIST", tree.path("TOLD.LST").c_str(), 1);
        std::filesystem::remove(tree.path("WORK/AB.ZIP"));
        const std::size_t shown = messages().size();
        convert_batch("AB.TGZ", "TOLD");
        unsetenv("TOLD_LIST");
        EXPECT_EQ(p.convert.CHECKED, c.said == nullptr) << c.list;
        if (c.said) {
            EXPECT_EQ(messages().back(), c.said) << c.list;
        }
        EXPECT_EQ(messages().size(), shown + (c.said ? 1 : 0)) << c.list;
        EXPECT_EQ(zip_files("WORK/AB.ZIP"),
                  (std::map<std::string, std::string>{{"A.TXT", "alpha"}, {"B.TXT", "beta"}}));
    }
}

TEST_F(ConversionSafety, AnUnpackerThatGivesNoListIsNoProof) {
    tree.file("SRC/A.TXT", "a");
    tar("A.TGZ", {"A.TXT"});
    tree.file("BIN/FOREIGN", "#!/bin/sh\ncd \"$2\" && tar xf \"$1\"\n");
    ::chmod(tree.path("BIN/FOREIGN").c_str(), 0755);
    setenv("PATH", (tree.path("BIN") + ":" + std::getenv("PATH")).c_str(), 1);
    convert_batch("A.TGZ", "FOREIGN");
    EXPECT_FALSE(p.convert.CHECKED);
    EXPECT_EQ(messages(), std::vector<std::string>{"A.TGZ: NO MEMBER LIST: NO PROOF"});
    EXPECT_EQ(zip_files("WORK/A.ZIP"), (std::map<std::string, std::string>{{"A.TXT", "a"}}));
}

// An unpack program that leaves a link in the scratch directory has its files neither zipped
// nor moved: the zip program would go through a link to a directory and take the user's own
// files away with it. The link goes, and what it points to stays.
TEST_F(ConversionSafety, ALinkTheUnpackMadeIsNeverZippedThrough) {
    tree.file("USER/PRECIOUS.TXT", "the user's own");
    tree.file("SRC/SUB/A.TXT", "a"); // a sub-directory: the tree is zipped recursed
    ASSERT_EQ(::symlink(tree.path("USER").c_str(), tree.path("SRC/LINKDIR").c_str()), 0);
    tar("A.TGZ", {"SUB", "LINKDIR"});
    tree.file("BIN/FOREIGN", "#!/bin/sh\ncd \"$2\" && tar xf \"$1\"\n");
    ::chmod(tree.path("BIN/FOREIGN").c_str(), 0755);
    setenv("PATH", (tree.path("BIN") + ":" + std::getenv("PATH")).c_str(), 1);
    convert_batch("A.TGZ", "FOREIGN");
    EXPECT_FALSE(p.convert.CHECKED);
    EXPECT_EQ(messages(), std::vector<std::string>{"A.TGZ: UNPACK MADE A LINK, NOT ZIPPED"});
    EXPECT_EQ(tree.read("USER/PRECIOUS.TXT"), "the user's own");
    EXPECT_FALSE(tree.exists("WORK/A.ZIP"));
    EXPECT_FALSE(scratch_exists());
}

// What a killed run left in the scratch directory is not zipped into the next conversion's
// archive, and a scratch directory a live run holds is left to it: the conversion takes a
// sibling of its own.
TEST_F(ConversionSafety, TheScratchDirectoryIsTheConversionsOwn) {
    fixture("SAMPLE.LZH");
    tree.file("QIX/QIXTMP)(/DEAD.TXT", "a killed run's");
    tree.file("QIX/QIXTMP)(.LST", "F\t1\t00000000\tDEAD.TXT\nEND\twhole\n");
    tree.file("QIX/QIXTMP)1/OLDER.TXT", "another killed run's");
    convert_batch("SAMPLE.LZH", "LHA e");
    EXPECT_TRUE(p.convert.CHECKED);
    EXPECT_EQ(zip_files("WORK/SAMPLE.ZIP"), testkit::fixture_files());
    EXPECT_FALSE(scratch_exists());
    EXPECT_FALSE(tree.exists("QIX/QIXTMP)1"));
    EXPECT_FALSE(tree.exists("QIX/QIXTMP)(.LST"));

    // Another instance converting now holds QIXTMP)( and its files.
    tree.file("QIX/QIXTMP)(/THEIRS.TXT", "another instance's");
    const int held = ::open(tree.path("QIX/QIXTMP)(.LCK").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    std::filesystem::remove(tree.path("WORK/SAMPLE.ZIP"));
    convert_batch("SAMPLE.LZH", "LHA e");
    EXPECT_TRUE(p.convert.CHECKED);
    EXPECT_EQ(zip_files("WORK/SAMPLE.ZIP"), testkit::fixture_files());
    EXPECT_EQ(tree.read("QIX/QIXTMP)(/THEIRS.TXT"), "another instance's");
    EXPECT_FALSE(tree.exists("QIX/QIXTMP)1"));
    ::close(held);
}

// With every scratch directory held by a live run, the conversion waits for none and
// touches none: it says so.
TEST_F(ConversionSafety, NoFreeScratchDirectoryIsRefusal) {
    fixture("SAMPLE.LZH");
    std::vector<int> held;
    for (const char last : std::string("(123456789")) {
        const std::string name = std::string("QIX/QIXTMP)") + last;
        tree.file(name + "/THEIRS.TXT", "another instance's");
        held.push_back(::open(tree.path(name + ".LCK").c_str(), O_RDWR | O_CREAT, 0600));
        ASSERT_EQ(::flock(held.back(), LOCK_EX), 0);
    }
    convert_batch("SAMPLE.LZH", "LHA e");
    EXPECT_FALSE(p.convert.CHECKED);
    EXPECT_EQ(messages(), std::vector<std::string>{"SAMPLE.LZH: NO SCRATCH DIRECTORY"});
    EXPECT_FALSE(tree.exists("WORK/SAMPLE.ZIP"));
    EXPECT_EQ(tree.read("QIX/QIXTMP)5/THEIRS.TXT"), "another instance's");
    for (const int fd : held) ::close(fd);
}

// A ZIP that exists already keeps its members: one the conversion would store again refuses
// the conversion before anything is zipped; new names are added, and the old members are part
// of the proof.
TEST_F(ConversionSafety, AMemberOfAnExistingZipIsNeverReplaced) {
    fixture("SAMPLE.LZH");
    tree.file("SRC/README.TXT", "the user's own");
    archivers::Run zip(
        {"zip", "-q", "-j", tree.path("WORK/SAMPLE.ZIP"), tree.path("SRC/README.TXT")});
    ASSERT_EQ(archivers::run(zip).status, 0);
    const std::string before = tree.read("WORK/SAMPLE.ZIP");
    convert_batch("SAMPLE.LZH", "LHA e");
    EXPECT_FALSE(p.convert.CHECKED);
    EXPECT_EQ(messages(), std::vector<std::string>{"SAMPLE.LZH: SAMPLE.ZIP EXISTS"});
    EXPECT_EQ(tree.read("WORK/SAMPLE.ZIP"), before);

    std::filesystem::remove(tree.path("WORK/SAMPLE.ZIP"));
    tree.file("SRC/OTHER.TXT", "another");
    archivers::Run other(
        {"zip", "-q", "-j", tree.path("WORK/SAMPLE.ZIP"), tree.path("SRC/OTHER.TXT")});
    ASSERT_EQ(archivers::run(other).status, 0);
    convert_batch("SAMPLE.LZH", "LHA e");
    EXPECT_TRUE(p.convert.CHECKED);
    auto expected = testkit::fixture_files();
    expected["OTHER.TXT"] = "another";
    EXPECT_EQ(zip_files("WORK/SAMPLE.ZIP"), expected);
}

// An archive whose DOS name is an alias gives the new ZIP a name from its host name.
TEST_F(ConversionSafety, AnAliasedArchiveIsNamedAfterItsHostName) {
    tree.file("SRC/A.TXT", "a");
    archivers::Run r({"tar", "czf", tree.path("WORK/proj-1.0.tar.gz"), "A.TXT"});
    r.cwd = tree.path("SRC");
    ASSERT_EQ(archivers::run(r).status, 0);
    const auto alias = fs.dos_path(tree.path("WORK/proj-1.0.tar.gz"));
    ASSERT_TRUE(alias);
    const std::string name = alias->substr(alias->rfind('\\') + 1);
    EXPECT_NE(name.find('~'), std::string::npos) << name;
    p.cfg.conv[3] = {"UNPACK", "GZ"};
    convert_batch(name, "UNPACK");
    EXPECT_TRUE(p.convert.CHECKED) << testing::PrintToString(messages());
    EXPECT_EQ(zip_files("WORK/PROJ-1_0.ZIP"), (std::map<std::string, std::string>{{"A.TXT", "a"}}));
}

// Two archives whose host names cut to the same DOS name each get a ZIP of their own, named
// after their aliases; a file that is no archive does not count.
TEST_F(ConversionSafety, ArchivesWhoseNamesCutAlikeGetZipsOfTheirOwn) {
    for (const std::string part : {"alpha", "beta"}) {
        tree.file("SRC/" + part + ".txt", part);
        archivers::Run r(
            {"tar", "czf", tree.path("WORK/project-" + part + ".tar.gz"), part + ".txt"});
        r.cwd = tree.path("SRC");
        ASSERT_EQ(archivers::run(r).status, 0);
    }
    tree.file("WORK/project-notes.txt", "not an archive");
    p.cfg.conv[3] = {"UNPACK", "GZ"};
    std::map<std::string, std::string> made;
    for (const std::string part : {"alpha", "beta"}) {
        const auto alias = fs.dos_path(tree.path("WORK/project-" + part + ".tar.gz"));
        ASSERT_TRUE(alias);
        const std::string name = alias->substr(alias->rfind('\\') + 1);
        convert_batch(name, "UNPACK");
        EXPECT_TRUE(p.convert.CHECKED) << testing::PrintToString(messages());
        made[part] = name.substr(0, name.find('.')) + ".ZIP";
    }
    EXPECT_NE(made["alpha"], made["beta"]);
    EXPECT_EQ(zip_files("WORK/" + made["alpha"]),
              (std::map<std::string, std::string>{{"ALPHA.TXT", "alpha"}}));
    EXPECT_EQ(zip_files("WORK/" + made["beta"]),
              (std::map<std::string, std::string>{{"BETA.TXT", "beta"}}));
}

// A link the unpacker leaves out is named and the rest converts; the archive, which alone
// still holds the link, is not offered for erasing.
TEST_F(ConversionSafety, ALinkLeftOutIsNamedTheRestConvertsAndTheArchiveStays) {
    tree.file("SRC/A.TXT", "a");
    std::filesystem::create_symlink("A.TXT", tree.path("SRC/LINK.TXT"));
    tar("LINK.TGZ", {"A.TXT", "LINK.TXT"});
    convert_batch("LINK.TGZ", "UNPACK");
    EXPECT_FALSE(p.convert.CHECKED);
    EXPECT_EQ(messages(), std::vector<std::string>{"LINK.TGZ: LINK.TXT: LEFT OUT"});
    EXPECT_EQ(zip_files("WORK/LINK.ZIP"), (std::map<std::string, std::string>{{"A.TXT", "a"}}));
}

// Empty directories of the source become directory entries of the new archive, and unzip
// makes them again.
TEST_F(ConversionSafety, EmptyDirectoriesAreCarried) {
    tree.dir("SRC/EMPTY");
    tree.dir("SRC/DEEP/ER");
    tree.file("SRC/A.TXT", "a");
    tar("EMPTY.TGZ", {"A.TXT", "EMPTY", "DEEP"});
    convert_batch("EMPTY.TGZ", "UNPACK");
    EXPECT_TRUE(p.convert.CHECKED) << testing::PrintToString(messages());
    archivers::Run unzip({"unzip", "-q", "-d", tree.path("OUT"), tree.path("WORK/EMPTY.ZIP")});
    ASSERT_EQ(archivers::run(unzip).status, 0);
    EXPECT_TRUE(std::filesystem::is_directory(tree.path("OUT/EMPTY")));
    EXPECT_TRUE(std::filesystem::is_directory(tree.path("OUT/DEEP/ER")));
    EXPECT_EQ(tree.read("OUT/A.TXT"), "a");
}

// What the source stores of a file beyond its bytes comes back out of the new archive: the
// execute bit and the time to the second, as unzip restores them.
TEST_F(ConversionSafety, PermissionsAndTimesSurvive) {
    tree.file("SRC/run.sh", "#!/bin/sh\necho hi\n");
    ::chmod(tree.path("SRC/run.sh").c_str(), 0755);
    tree.file("SRC/notes.txt", "plain");
    ::chmod(tree.path("SRC/notes.txt").c_str(), 0640);
    const std::filesystem::file_time_type odd_second = std::chrono::file_clock::from_sys(
        std::chrono::sys_seconds{std::chrono::seconds{1588673473}});
    for (const char* name : {"SRC/run.sh", "SRC/notes.txt"})
        std::filesystem::last_write_time(tree.path(name), odd_second);
    tar("RUN.TGZ", {"run.sh", "notes.txt"});
    convert_batch("RUN.TGZ", "UNPACK");
    ASSERT_TRUE(p.convert.CHECKED) << testing::PrintToString(messages());
    archivers::Run unzip({"unzip", "-q", "-d", tree.path("OUT"), tree.path("WORK/RUN.ZIP")});
    ASSERT_EQ(archivers::run(unzip).status, 0);
    struct stat st {};
    ASSERT_EQ(::stat(tree.path("OUT/run.sh").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0755u);
    EXPECT_EQ(st.st_mtime, 1588673473);
    ASSERT_EQ(::stat(tree.path("OUT/notes.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(st.st_mtime, 1588673473);
}
