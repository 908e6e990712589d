/*
 * Drives the browser's archive actions from start to end: archives are put into C:\WORK, the
 * directory is read into the browser's list, an entry is highlighted, and the action runs with its
 * keys queued in the console. The converter is reached through the CONVERTS hook in the program
 * state. Results show in the tree on disk, in the tags of the list, and in CONVERT_STATUS together
 * with the key left waiting. Archives have to be in place before read(), because highlight() and
 * tagged() work on the list it filled.
 */
#include "browser/archive_actions.h"
#include "browser/list_model.h"
#include "browser/list_screen.h"
#include "convert/converts.h"
#include "lister/reader/archive_directory.h"
#include "pc/key_codes.h"
#include "tests/convert/convert_world.h"

using converttest::text;
using pc::key::ENTER;
using pc::key::ESC;

namespace {

// The browser over C:\WORK, as the key loop has it, with the converter behind its hook.
struct ArchiveActions : converttest::ConvertTest {
    browser::Browser b;

    void SetUp() override {
        ConvertTest::SetUp();
        p.BROWSE_SPEC = "*.*";
        p.BROWSE_SORT() = 1;
        p.CONVERTS = convert::CONVERTS;
    }
    void read() {
        browser::open_layout(p, b);
        browser::READ_DIR(p, b);
    }
    // Leaves LIST_CUR as it was when no entry has that name, so a misspelt name would make the
    // action work on whichever entry was current.
    void highlight(const std::string& whole) {
        for (int pos = 1; pos <= b.entry_count(); ++pos)
            if (b.at(pos).whole.clip() == whole) b.LIST_CUR = pos;
    }
    std::set<std::string> tagged() {
        std::set<std::string> out;
        for (const auto& e : b.DIR_LIST)
            if (e.tagged()) out.insert(e.whole.str());
        return out;
    }
    bool shown_anywhere(const pc::TextScreen& s, const std::string& t) {
        for (int r = 1; r <= 25; ++r)
            if (text(s, r, 1, 80).find(t) != std::string::npos) return true;
        return false;
    }
};

} // namespace

TEST_F(ArchiveActions, QMakesASelfExtractingFileThatIsListedAndReads) {
    tree.file("SRC/a.txt", "alpha");
    archivers::Run zip({"zip", "-q", "-j", tree.path("WORK/PACK.ZIP"), tree.path("SRC/a.txt")});
    ASSERT_EQ(archivers::run(zip).status, 0);
    // The batch file leaves RAN.TXT in the root of C: as its trace, which the last check looks
    // for.
    tree.file("WORK/ZIP2EXE.BAT", "ECHO RAN > C:\\RAN.TXT\r\n");
    read();
    highlight("PACK.ZIP");
    browser::MAKE_SFX(p, b);
    bool listed = false;
    for (const auto& e : b.DIR_LIST) listed = listed || e.whole == "PACK.EXE";
    EXPECT_TRUE(listed);
    lister::ArchiveDirectory dir;
    ASSERT_EQ(lister::read_directory(fs, "PACK.EXE", dir), lister::ReadEnd::Listed);
    ASSERT_EQ(dir.members.count(), 1u);
    EXPECT_EQ(dir.members.at(1).stored(), "a.txt");
    EXPECT_FALSE(tree.exists("RAN.TXT")); // the directory's own ZIP2EXE.BAT is not run
}

TEST_F(ArchiveActions, ZOffersTheErasureOnlyAfterACheckedConversion) {
    fixture("SAMPLE.LZH");
    damaged_fixture("SAMPLE.ARC");
    read();
    // N is the new archive's name, the three Enters pass the name, destination and options fields,
    // and Y confirms. A failed unpack takes one blank more than a good conversion.
    struct Case {
        const char* archive;
        std::vector<int> keys;
        std::uint8_t status;
        bool erase_offer;
    } cases[] = {
        {"SAMPLE.LZH", {'N', ENTER, ENTER, ENTER, 'Y', ' '}, 4, true},
        {"SAMPLE.LZH", {ESC}, 0, false},                           // cancelled in the first field
        {"SAMPLE.LZH", {'N', ENTER, ENTER, ENTER, ESC}, 0, false}, // at "Is it correct?"
        {"SAMPLE.ARC", {'N', ENTER, ENTER, ENTER, 'Y', ' ', ' '}, 1, false}, // the unpack failed
    };
    for (const Case& c : cases) {
        highlight(c.archive);
        for (int k : c.keys) console.keys({k});
        browser::CONVERT_ONE(p, b);
        EXPECT_EQ(p.convert.CONVERT_STATUS, c.status) << c.archive << c.keys.size();
        EXPECT_EQ(p.ui.PEEK_KEY() == 'E', c.erase_offer) << c.archive << c.keys.size();
        // Takes the offered E out of the queue, or it would be read as the first key of the next
        // case.
        if (p.ui.PEEK_KEY() != 0) p.ui.WAIT_KEY();
        // The cases share the name N, so an archive made by one must be gone before the next.
        std::filesystem::remove(tree.path("WORK/N.ZIP"));
    }
}

TEST_F(ArchiveActions, ConvertAllTagsTheCheckedOnesAndCountsTheFailed) {
    fixture("SAMPLE.LZH", "A.LZH");
    fixture("SAMPLE.ARC", "B.ARC");
    damaged_fixture("SAMPLE.LZH");
    // damaged_fixture() uses one name for both the fixture and its copy, so the copy gets its own
    // name only afterwards.
    std::filesystem::rename(tree.path("WORK/SAMPLE.LZH"), tree.path("WORK/BAD.LZH"));
    tree.file("WORK/D.TXT", "not an archive");
    // A tar archive gzip-compressed, with a sub-directory, by tar itself.
    for (const auto& [name, data] : testkit::fixture_files()) tree.file("SRC/" + name, data);
    archivers::Run tar({"tar", "czf", tree.path("WORK/C.TGZ"), "README.TXT", "TEXT.TXT", "DOCS"});
    tar.cwd = tree.path("SRC");
    ASSERT_EQ(archivers::run(tar).status, 0);
    read();
    // A key typed only when one is awaited: none lies waiting while the archives convert.
    console.on_key_wait = [&](int) { console.keys({' '}); };
    browser::CONVERT_ALL(p, b);
    EXPECT_EQ(tagged(), (std::set<std::string>{"A.LZH", "B.ARC", "C.TGZ"}));
    EXPECT_EQ(b.TAGGED_FIELD, 3);
    EXPECT_TRUE(shown_anywhere(console.before_key(0), "3 CONVERTED, 1 FAILED"));
    EXPECT_EQ(p.ui.PEEK_KEY(), 'E');
    EXPECT_NE(p.convert.CONVERT_STATUS, 0); // a declined erasure keeps the tags
    EXPECT_EQ(zip_files("WORK/A.ZIP"), testkit::fixture_files());
    EXPECT_EQ(zip_files("WORK/C.ZIP"), testkit::fixture_files());
    // SAMPLE.ARC is the flat fixture without DOCS/NOTE.TXT, hence two files.
    EXPECT_EQ(zip_files("WORK/B.ZIP").size(), 2u);
    EXPECT_FALSE(tree.exists("WORK/BAD.ZIP"));
    EXPECT_FALSE(tree.exists("WORK/D.ZIP"));
    EXPECT_FALSE(scratch_exists());
    EXPECT_EQ(p.cfg.OPT, "PKZIP -m");
}

TEST_F(ArchiveActions, ConvertAllStopsAtAWaitingEscAndOffersNothingUnconverted) {
    fixture("SAMPLE.LZH");
    read();
    console.keys({ESC});
    browser::CONVERT_ALL(p, b);
    EXPECT_TRUE(tagged().empty());
    EXPECT_FALSE(tree.exists("WORK/SAMPLE.ZIP"));
    EXPECT_EQ(p.convert.CONVERT_STATUS, 0);
    EXPECT_EQ(p.ui.PEEK_KEY(), ESC); // looked at, not taken; no erase offer put after it
    p.ui.WAIT_KEY();
    EXPECT_EQ(p.ui.PEEK_KEY(), 0);
}
