// Reading a directory into the list, as the list rows and the totals show it.
#include "tests/browser/browser_world.h"
#include "tests/dos/dos_fixture.h"

#include "browser/dir_entry.h"
#include "browser/list_model.h"
#include "browser/list_screen.h"
#include "pc/key_codes.h"

#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace browsertest {
namespace {

using namespace pc::key;

// A list row as the cell table lays it out: tag, name, extension, and the size or the kind
// right-aligned in 9 columns.
std::string row(std::string_view name, std::string_view ext, std::string_view right,
                char tag = ' ') {
    // The format yields 27 characters at most, because the precisions cut each text to its column;
    // the buffer has room for that and the final null.
    char buf[40];
    // %s needs a terminated string, which a string_view does not promise, hence the copies.
    std::snprintf(buf, sizeof buf, " %c %-10.10s%-3.3s  %9.9s", tag, std::string(name).c_str(),
                  std::string(ext).c_str(), std::string(right).c_str());
    return std::string(qix::clip(buf));
}

// Collecting stops at the first empty row or after row 15, so a longer list would give just its
// visible window.
std::vector<std::string> shown_rows(const pc::TextScreen& s) {
    std::vector<std::string> rows;
    for (int r = 1; r <= 15 && !row_text(s, r).empty(); ++r) rows.push_back(row_text(s, r));
    return rows;
}

// The leading blanks of the field are kept, here and in subdir_size(), so expected values must be
// padded to 3 and 11 characters.
std::string total_files(const pc::TextScreen& s) {
    return text(s, 23, 51, 3);
}
std::string subdir_size(const pc::TextScreen& s) {
    return text(s, 21, 43, 11);
}

// \D is listed because the directory that serves as drive D: lies in the root of C:.
TEST_F(BrowserTest, ARootHasNoParentAndItsSubDirectoriesComeFirst) {
    tree.file("Z.TXT", "12");
    fs.change_dir("C:\\");
    EXPECT_TRUE(browse({ESC}));
    EXPECT_EQ(shown_rows(last_screen()),
              (std::vector<std::string>{row("\\D", "", "(Sub-dir)"), row("\\WORK", "", "(Sub-dir)"),
                                        row("Z", "TXT", "2")}));
    // The path is centred in 28 cells. "C:\" leaves 25 blanks, and the odd one goes to the right:
    // 12 before, 13 after.
    EXPECT_EQ(text(last_screen(), 3, 27, 28), "            C:\\             ");
}

// The backslash takes one of the ten cells, so "\ABCDEFGH.IJK" is cut right after the dot, and the
// extension column stays empty.
TEST_F(BrowserTest, ADirectoryNameIsListedCutAtTenAndKeptWhole) {
    tree.dir("WORK/ABCDEFGH.IJK");
    tree.file("WORK/README", "abc");
    EXPECT_TRUE(browse({ESC}));
    EXPECT_EQ(
        shown_rows(last_screen()),
        (std::vector<std::string>{row("\\..", "", "(Parent)"), row("\\ABCDEFGH.", "", "(Sub-dir)"),
                                  row("README", "", "3")}));
}

TEST(DirEntryTest, CommandsGetTheWholeNameOfACutDirectory) {
    browser::FindRec rec;
    const std::string_view found = "ABCDEFGH.IJK ";
    // The record follows the DOS find layout, with the attribute in byte 21 and the name from byte
    // 30. The name here ends in a blank, which must not get into the path.
    std::copy(found.begin(), found.end(), rec.found.bytes.begin() + 30);
    rec.found.bytes[21] = dos::attr::DIRECTORY;
    rec.kind = browser::SUBDIR_KIND;
    const browser::DirEntry e = browser::entry_from(rec);
    EXPECT_EQ(e.name, "\\ABCDEFGH.");
    EXPECT_TRUE(e.ext.blank());
    // The path must not be built from the cut name field. In a root, whose path already ends in a
    // backslash, no second one may be added.
    EXPECT_EQ(browser::entry_path("C:\\WORK", e), "C:\\WORK\\ABCDEFGH.IJK");
    EXPECT_EQ(browser::entry_path("C:\\", e), "C:\\ABCDEFGH.IJK");
}

TEST_F(BrowserTest, HiddenEntriesAreLeftOutOfTheListAndTheTotalsWhenHidden) {
    tree.file("WORK/A.TXT", "1234");
    tree.file("WORK/.secret", "123456789");
    tree.dir("WORK/.cache");
    // Names with a leading dot count as hidden. When shown they get short names such as SECRET~1,
    // and the size grows from 4 to 4 + 9 = 13, while the file count rises by one, since .cache is
    // a directory.
    struct Case {
        std::uint8_t hide;
        std::vector<std::string> rows;
        const char* files;
        const char* size;
    } cases[] = {
        {1, {row("\\..", "", "(Parent)"), row("A", "TXT", "4")}, "  1", "          4"},
        {0,
         {row("\\..", "", "(Parent)"), row("\\CACHE~1", "", "(Sub-dir)"), row("A", "TXT", "4"),
          row("SECRET~1", "", "9")},
         "  2",
         "         13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hide);
        p.BROWSE_HIDE() = c.hide;
        EXPECT_TRUE(browse({ESC}));
        EXPECT_EQ(shown_rows(last_screen()), c.rows);
        EXPECT_EQ(total_files(last_screen()), c.files);
        EXPECT_EQ(subdir_size(last_screen()), c.size);
    }
}

// "Total Files" leaves the directory entries out; "Subdir Size" adds every listed entry.
TEST_F(BrowserTest, TheTotalsCountFilesAndAddEverySize) {
    tree.file("WORK/A.TXT", std::string(1000, 'a'));
    tree.file("WORK/B.TXT", std::string(234, 'b'));
    tree.dir("WORK/SUB");
    EXPECT_TRUE(browse({ESC}));
    const auto& s = last_screen();
    EXPECT_EQ(total_files(s), "  2");
    EXPECT_EQ(subdir_size(s), "       1234");
    EXPECT_EQ(text(s, 24, 51, 3), "  0");
    // The amount differs between machines, so the test just checks that the last cell of the
    // right-aligned field is filled.
    EXPECT_NE(text(s, 22, 53, 1), " ") << "the free space of the drive";
}

TEST_F(BrowserTest, APatternNothingMatchesShowsTheNoticeAndEscHandsNothingBack) {
    tree.file("WORK/A.TXT");
    tree.dir("WORK/SUB");
    p.BROWSE_SPEC = "*.ZIP";
    // A leftover value shows that Esc empties the field, which would otherwise hand the caller an
    // old pick.
    p.opt.PICKED_FILES = "OLD";
    EXPECT_TRUE(browse({ESC}));
    const auto& s = last_screen();
    // The notice appears although WORK has a parent and a sub-directory.
    EXPECT_EQ(text(s, 7, 30, 18), "Nothing to Display");
    EXPECT_EQ(attr(s, 7, 30), 0x4F);
    const struct {
        int row, col;
        const char* text;
    } lines[] = {{9, 30, "Press I to Change Drive"},
                 {10, 30, "Press F to Change"},
                 {11, 32, "File Spec"},
                 {13, 30, "Press ESC to Exit"}};
    for (const auto& l : lines) {
        EXPECT_EQ(text(s, l.row, l.col, static_cast<int>(std::string_view(l.text).size())), l.text);
        EXPECT_EQ(attr(s, l.row, l.col), 0x71);
    }
    EXPECT_TRUE(p.opt.PICKED_FILES.blank());
    // This reads the screen as it is after the return; last_screen() still has the window open, as
    // it was before the final key.
    EXPECT_NE(attr(console.screen(), 5, 28), 0x1F) << "the browser window is closed";
}

// The notice over a list that was drawn: no arrow and no bar of that list stays beside it,
// and once its key is pressed nothing of it stays either: the list area is the window's.
TEST_F(BrowserTest, TheNoticeLeavesNothingOfTheListOrOfItself) {
    root_with_files(20);
    console.keys({END, 'F', CTRL_HOME});
    console.type("*.XYZ");
    EXPECT_TRUE(browse({ENTER, ENTER, 'F', ESC, ESC}));
    const int notice = 10; // after END, F, Ctrl-Home, the five of the pattern, Enter, Enter
    const pc::TextScreen& s = console.before_key(notice);
    ASSERT_EQ(text(s, 7, 30, 18), "Nothing to Display");
    EXPECT_EQ(text(s, 5, 26, 1), " ") << "no arrow up";
    EXPECT_EQ(text(s, 19, 26, 1), " ") << "no arrow down";
    for (int row = 5; row <= 19; ++row)
        for (int col = 27; col <= 54; ++col)
            EXPECT_NE(attr(s, row, col), 0x30) << "a bar at row " << row << " column " << col;
    // F from the notice: the arrangement window (rows 10 to 15) opens over the list area,
    // which shows the window's own blank cells above it.
    const pc::TextScreen& after = console.before_key(notice + 1);
    for (int row = 5; row <= 9; ++row)
        for (int col = 27; col <= 54; ++col) {
            SCOPED_TRACE(testing::Message() << "row " << row << " column " << col);
            EXPECT_EQ(text(after, row, col, 1), " ");
            EXPECT_EQ(attr(after, row, col), 0x1F);
        }
}

// From the notice, I changes the drive and the browser goes on there.
TEST_F(BrowserTest, TheNoticesDriveChangeReadsTheOtherDrive) {
    tree.file("WORK/A.TXT");
    tree.file("d/X.ZIP", "PK");
    p.BROWSE_SPEC = "*.ZIP";
    // The letter alone changes the drive; Enter is then read by the list and picks X.ZIP, the one
    // entry there.
    EXPECT_TRUE(browse({'i', 'd', ENTER}));
    EXPECT_EQ(text(console.before_key(0), 7, 30, 18), "Nothing to Display");
    EXPECT_EQ(row_text(last_screen(), 1), row("X", "ZIP", "2"));
    // With one entry listed, rows 7 and 8 are both empty list rows and must look alike.
    EXPECT_EQ(text(last_screen(), 7, 30, 18), text(last_screen(), 8, 30, 18))
        << "the notice is gone";
    EXPECT_EQ(p.opt.PICKED_FILES, "D:\\X.ZIP");
}

// Directory entries come first in every order, each group in the chosen order.
TEST_F(BrowserTest, TheThreeOrdersPutTheDirectoriesFirst) {
    // The three orders give three different results: by name A, B, C; by extension C, A, B; by
    // size C, B, A. The size 10 also tells numbers from text, since as text it would come before
    // 3. SUB2 is made before SUB1 so that their order must come from sorting.
    tree.file("WORK/A.YY", std::string(10, 'a'));
    tree.file("WORK/B.ZZ", std::string(3, 'b'));
    tree.file("WORK/C.XX", std::string(1, 'c'));
    tree.dir("WORK/SUB2");
    tree.dir("WORK/SUB1");
    const std::vector<std::string> dirs = {row("\\..", "", "(Parent)"),
                                           row("\\SUB1", "", "(Sub-dir)"),
                                           row("\\SUB2", "", "(Sub-dir)")};
    const std::string a = row("A", "YY", "10"), b = row("B", "ZZ", "3"), c = row("C", "XX", "1");
    struct Case {
        int sort;
        std::vector<std::string> files;
    } cases[] = {{1, {a, b, c}}, {2, {c, a, b}}, {3, {c, b, a}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.sort);
        p.BROWSE_SORT() = static_cast<std::uint8_t>(k.sort);
        EXPECT_TRUE(browse({ESC}));
        std::vector<std::string> want = dirs;
        want.insert(want.end(), k.files.begin(), k.files.end());
        EXPECT_EQ(shown_rows(last_screen()), want);
    }
}

TEST_F(BrowserTest, TheOrderIsAskedForWhenNoneIsSet) {
    tree.file("WORK/A.YY", "aa");
    tree.file("WORK/B.XX", "b");
    p.BROWSE_SORT() = 0;
    // 'e' answers the order window with Ext, stored as 2, and Esc then leaves the list.
    EXPECT_TRUE(browse({'e', ESC}));
    const auto& asked = console.before_key(0);
    EXPECT_EQ(text(asked, 11, 29, 23), " Directory Arrangement ");
    EXPECT_EQ(text(asked, 12, 21, 19), "Listing Sort Order:");
    EXPECT_EQ(text(asked, 12, 43, 17), "Name   Ext   Size");
    EXPECT_EQ(p.BROWSE_SORT(), 2);
    EXPECT_EQ(row_text(last_screen(), 2), row("B", "XX", "1"));
}

// Esc leaves the list as read and the order unset, so the next reading asks again.
TEST_F(BrowserTest, TheOrderWindowLeftWithEscKeepsTheReadingOrder) {
    // B comes before A in the expected rows, which sorting by name would have turned round.
    tree.file("WORK/B.XX", "b");
    tree.file("WORK/a.yy", "aa");
    p.BROWSE_SORT() = 0;
    // The first two Escs each close an order window; the third leaves the browser.
    EXPECT_TRUE(browse({ESC, ESC, ESC}));
    EXPECT_EQ(text(console.before_key(1), 11, 29, 23), " Directory Arrangement ")
        << "asked again by the start's second sort";
    EXPECT_EQ(row_text(last_screen(), 2), row("B", "XX", "1"));
    EXPECT_EQ(row_text(last_screen(), 3), row("A", "YY", "2"));
    EXPECT_EQ(p.BROWSE_SORT(), 0);
}

// A file over 4 GiB shows, sorts and counts by its whole size; the DOS record's field, which
// stops at 4 GiB - 1, stays as it was for what reads it.
TEST_F(BrowserTest, FilesOver4GiBShowSortAndCountByTheirWholeSize) {
    for (const auto& [name, size] :
         {std::pair{"WORK/A5G", 5000000000LL}, std::pair{"WORK/B4G", 4294967295LL},
          std::pair{"WORK/C", 1LL}}) {
        tree.file(name, "");
        ASSERT_EQ(truncate(tree.path(name).c_str(), size), 0) << name; // sparse: no disk used
    }
    p.BROWSE_SORT() = 3;
    EXPECT_TRUE(browse({ESC}));
    const std::vector<std::string> rows = {row("\\..", "", "(Parent)"), row("C", "", "1"),
                                           row("B4G", "", "4.2G"), row("A5G", "", "5.0G")};
    EXPECT_EQ(shown_rows(last_screen()), rows);
    EXPECT_EQ(subdir_size(last_screen()), " 9294967296");
}

// A directory that cannot be read is not an empty one: its error shows, and the list read
// last stays, with its directory current again.
TEST_F(BrowserTest, AnUnreadableDirectoryShowsTheErrorAndKeepsTheList) {
    tree.file("WORK/A.TXT", "a");
    tree.file("WORK/LOCKED/X.TXT", "x");
    for (const std::string& dir : {tree.root(), work, d_root}) chmod(dir.c_str(), 0777);
    chmod(tree.path("WORK/LOCKED").c_str(), 0311); // entered, never read
    dostest::as_ordinary_user([&] {
        EXPECT_TRUE(browse({DOWN, ENTER, ENTER, ESC}));
        const pc::TextScreen& box = console.before_key(2);
        bool shown = false;
        for (int r = 1; r <= 25; ++r)
            shown = shown || text(box, r, 1, 80).find("ACCESS DENIED") != std::string::npos;
        EXPECT_TRUE(shown) << "the error window";
        const std::vector<std::string> rows = {
            row("\\..", "", "(Parent)"), row("\\LOCKED", "", "(Sub-dir)"), row("A", "TXT", "1")};
        EXPECT_EQ(shown_rows(last_screen()), rows);
        EXPECT_EQ(text(last_screen(), 3, 27, 28), "          C:\\WORK           ");
        EXPECT_EQ(fs.current_dir(), "C:\\WORK");
    });
    chmod(tree.path("WORK/LOCKED").c_str(), 0755);
}

// Counters that a 16-bit or 32-bit field would wrap: the counts take the blank cells before
// their 3-cell fields and show every digit; a size too wide for its field is shortened.
TEST_F(BrowserTest, CountersTooWideForTheirFieldsAreShownShortened) {
    struct Case {
        int wide;
        int files_row, files_col, tagged_row, tagged_col; // screen cells of the 11 and 9
    };
    for (const Case& t : {Case{0, 23, 43, 24, 45}, Case{1, 24, 29, 24, 56}}) {
        SCOPED_TRACE(t.wide ? "wide" : "narrow");
        p.BROWSE_WIDE() = t.wide;
        browser::Browser b;
        browser::open_layout(p, b);
        struct Counts {
            std::int64_t files, tagged;
            const char *files_shown, *tagged_shown;
        };
        for (const Counts& c : {Counts{999, 12, "        999", "       12"},
                                Counts{1234, 1000, "       1234", "     1000"},
                                Counts{70000, 65536 + 12, "      70000", "    65548"},
                                Counts{100000, 100000, "     100000", "   100000"}}) {
            b.file_count = c.files;
            b.tagged_count = c.tagged;
            browser::SHOW_TOTALS(p, b);
            const auto& s = console.screen();
            EXPECT_EQ(text(s, t.files_row, t.files_col, 11), c.files_shown);
            EXPECT_EQ(text(s, t.tagged_row, t.tagged_col, 9), c.tagged_shown);
        }
        browser::close_layout(p, b);
    }
    p.BROWSE_WIDE() = 0;
    browser::Browser b;
    browser::open_layout(p, b);
    b.size_sum = 123456789012;
    browser::SHOW_TOTALS(p, b);
    const auto& s = console.screen();
    EXPECT_EQ(text(s, 21, 43, 11), "       123G");
    browser::DirEntry e;
    e.name = "BIG";
    e.size = 4294967295u;
    e.length = e.size;
    EXPECT_EQ(browser::row_cells(e, false).substr(18, 9), "     4.2G");
}

} // namespace
} // namespace browsertest
