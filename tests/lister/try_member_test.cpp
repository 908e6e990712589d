#include "pc/key_codes.h"
#include "tests/lister/lister_world.h"
#include "tests/testkit/named_archives.h"

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sys/stat.h>
#include <thread>

namespace {

using namespace listertest;
using namespace pc::key;

// Adds to the lister fixture real archives, shell scripts as members or viewers, and a search for
// messages on a screen.
struct TryTest : ListerTest {
    // Members made by Info-ZIP's zip, so that "run" keeps its execute permission.
    void zip_of(const std::vector<std::pair<std::string, std::string>>& files) {
        // The members get the order of the list, as each name is appended in turn. zip adds to an
        // archive that already exists, so a second call within one test would keep the members of
        // the first.
        std::vector<std::string> argv{"zip", "-q", "-X", "-D", "ARC.ZIP"};
        for (const auto& [name, bytes] : files) {
            tree.file("SRC/" + name, bytes);
            ::chmod(tree.path("SRC/" + name).c_str(), 0755);
            argv.push_back(name);
        }
        archivers::Run r(argv);
        r.cwd = tree.path("SRC");
        // A failure ends only this helper and not the test that called it.
        ASSERT_EQ(archivers::run(r).status, 0);
        tree.file("WORK/ARC.ZIP", tree.read("SRC/ARC.ZIP"));
    }
    std::string script(const std::string& body) { return "#!/bin/sh\n" + body + "\n"; }
    // Looks through all 25 rows, so a test does not depend on where the message is placed.
    bool message_shown(const pc::TextScreen& s, std::string_view message) const {
        for (int r = 1; r <= 25; ++r)
            if (text(s, r, 1, 80).find(message) != std::string::npos) return true;
        return false;
    }
};

// R with two members tagged and the bar on a third: all three are extracted, the one under
// the bar runs among them with the parameters, and then all three copies go.
TEST_F(TryTest, RunExtractsTheTaggedAndTheHighlightedAndDeletesThemAfter) {
    const std::string seen = tree.path("seen.txt");
    // The script lists its current directory, which shows that it runs in C:\TMP while all three
    // copies are there. Its result goes to the root of the tree, outside that listing.
    zip_of({{"a.txt", "A"},
            {"b.txt", "B"},
            {"run", script("ls > " + seen + "; echo \"$@\" >> " + seen)}});
    console.keys({' ', ' ', 'R'});
    console.type("one two");
    console.keys({ENTER, ESC});
    // Here the field carries the archive's name into the lister.
    p.opt.PICKED_FILES = "ARC.ZIP";
    lister::LISTIT(p);
    EXPECT_EQ(tree.read("seen.txt"), "a.txt\nb.txt\nrun\none two\n");
    for (const char* name : {"TMP/a.txt", "TMP/b.txt", "TMP/run"}) EXPECT_FALSE(tree.exists(name));
    const pc::TextScreen& after = last_screen();
    EXPECT_EQ(text(after, TOTALS, 40, 3), "  0");
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(text(after, list_row(r), 4, 1), " ");
    EXPECT_EQ(fs.current_dir(), "C:\\WORK") << "the directory it started in";
    EXPECT_EQ(p.lister.RUN_PARAMETERS, "one two") << "kept for the next R";
}

// The members go into a fresh directory of the try's own inside the temporary directory,
// named on PKUNZIP's command, and the directory goes afterwards.
TEST_F(TryTest, MembersGoIntoADirectoryOfTheirOwn) {
    const std::string log = tree.path("fixture.log");
    ::setenv("QIX_FIXTURE_LOG", log.c_str(), 1);
    p.cfg.ZPTH = "E:\\";
    archive_of({"a.txt", "b.txt", "c.txt"});
    EXPECT_TRUE(list({' ', 'R', ENTER, ESC}));
    ::unsetenv("QIX_FIXTURE_LOG");
    EXPECT_TRUE(std::regex_search(
        tree.read("fixture.log"),
        std::regex(R"(TAIL=\[ ARC\.ZIP C:\\TMP\\QIXR[0-9A-F]{4}\\ a\.txt b\.txt\])")))
        << tree.read("fixture.log");
    EXPECT_TRUE(std::filesystem::is_empty(tmp));
}

// The temporary directory is often the program directory: a member named like one of the
// program's own files never meets that file, and the try leaves the directory as it found it.
TEST_F(TryTest, AMemberNamedLikeAProgramFileNeverReplacesIt) {
    const std::string viewed = tree.path("viewed.txt");
    tree.file("BIN/VIEW", script("cat \"$1\" > " + viewed));
    ::chmod(tree.path("BIN/VIEW").c_str(), 0755);
    p.cfg.VIEWER = "C:\\BIN\\VIEW";
    for (const char* own : {"QIX.HLP", "QIXCFG.DAT", "PKZIP.EXE"})
        tree.file(std::string("TMP/") + own, "the program's own");
    archive_of({"QIX.HLP", "QIXCFG.DAT", "PKZIP.EXE"});
    EXPECT_TRUE(list({'V', DOWN, 'V', DOWN, 'V', ESC}));
    EXPECT_EQ(tree.read("viewed.txt"), "PKZIP.EXE");
    for (const char* own : {"QIX.HLP", "QIXCFG.DAT", "PKZIP.EXE"})
        EXPECT_EQ(tree.read(std::string("TMP/") + own), "the program's own") << own;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp), {}), 3);
}

TEST_F(TryTest, ATemporaryDirectoryThatCannotBeWrittenIsSaid) {
    const std::string log = tree.path("fixture.log");
    ::setenv("QIX_FIXTURE_LOG", log.c_str(), 1);
    p.cfg.ZPTH = "E:\\";
    p.cfg.TMPATH = "C:\\NOPE\\";
    archive_of({"a.txt"});
    EXPECT_TRUE(list({'V', 'x', ESC}));
    ::unsetenv("QIX_FIXTURE_LOG");
    EXPECT_TRUE(message_shown(before(1), "The temporary directory cannot be written"));
    EXPECT_FALSE(tree.exists("fixture.log")) << "nothing ran";
}

TEST_F(TryTest, NamesThatWouldChangeTheCommandAreNeverRun) {
    const std::string log = tree.path("fixture.log");
    ::setenv("QIX_FIXTURE_LOG", log.c_str(), 1);
    p.cfg.ZPTH = "E:\\";
    // These hold a pipe, a redirection, a blank that would split the name, a switch, a list file,
    // a wildcard and a directory.
    for (const std::string name : {"a|b", "x>y", "my file", "-d", "@list", "*.txt", "dir/"}) {
        archive_of({name});
        for (const int key : {'R', 'V'}) {
            EXPECT_TRUE(list({key, 'x', ESC})) << name;
            EXPECT_TRUE(message_shown(before(1), "This name cannot go on a command line")) << name;
        }
    }
    ::unsetenv("QIX_FIXTURE_LOG");
    // The log would exist if a program had been started for even one of the names.
    EXPECT_FALSE(tree.exists("fixture.log")) << "nothing ran";
}

TEST_F(TryTest, ViewShowsTheExtractedCopyAndDeletesIt) {
    const std::string viewed = tree.path("viewed.txt");
    // The > starts viewed.txt afresh at each call, so it ends up with the second member. That cat
    // could read the copy shows that it is deleted only after the viewer has ended.
    tree.file("BIN/VIEW", script("cat \"$1\" > " + viewed));
    ::chmod(tree.path("BIN/VIEW").c_str(), 0755);
    p.cfg.VIEWER = "C:\\BIN\\VIEW";
    zip_of({{"notes.txt", "remember"}, {"LongName.text", "long"}});
    EXPECT_TRUE(list({'V', DOWN, 'v', ESC}));
    EXPECT_EQ(tree.read("viewed.txt"), "long");
    EXPECT_FALSE(tree.exists("TMP/notes.txt"));
    EXPECT_FALSE(tree.exists("TMP/LongName.text"));
}

// PKUNZIP names a copy by the UTF-8 name it reads the stored one as; V finds that copy for a
// name stored in code page 437, flagged as UTF-8, or stored in the user's code page.
TEST_F(TryTest, ViewFindsTheCopyOfANameBeyondAscii) {
    const std::string viewed = tree.path("viewed.txt");
    tree.file("BIN/VIEW", script("cat \"$1\" >> " + viewed));
    ::chmod(tree.path("BIN/VIEW").c_str(), 0755);
    p.cfg.VIEWER = "C:\\BIN\\VIEW";
    tree.file("WORK/ARC.ZIP", testkit::named_archive({{"caf\x82.txt", "coffee\n"},
                                                      {"naïve/файл.txt", "file\n", 0x0800},
                                                      {"\x8E\x92\x97\x85\x92.TXT", "report\n"}}));
    EXPECT_TRUE(list({'V', DOWN, 'V', ESC}));
    EXPECT_EQ(tree.read("viewed.txt"), "coffee\nfile\n");
    ::setenv("QIX_CODEPAGE", "866", 1);
    // The setting is read once by each thread, so a thread of its own reads it now.
    bool ended = false;
    std::thread([&] { ended = list({END, 'V', ESC}); }).join();
    ::unsetenv("QIX_CODEPAGE");
    EXPECT_TRUE(ended);
    EXPECT_EQ(tree.read("viewed.txt"), "coffee\nfile\nreport\n");
    EXPECT_TRUE(std::filesystem::is_empty(tmp));
}

} // namespace
