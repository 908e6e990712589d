// The two layouts cell for cell, the switch between them, and the cells of a wide list row.
#include "tests/browser/browser_world.h"

#include "browser/list_screen.h"
#include "pc/key_codes.h"
#include "tests/testkit/screen_picture.h"

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <vector>

namespace browsertest {
namespace {

using namespace pc::key;

// The separators' characters and the check mark, by keys of this file.
std::vector<std::string> glyphs(std::vector<std::string> rows) {
    // The keys stand for code page 437 line pieces and the check mark. They are replaced wherever
    // they occur, so a picture cannot ask for a literal underscore, ampersand or angle bracket.
    // The other frame signs, such as braces and the tilde, pass through unchanged to
    // expect_picture.
    const std::pair<char, char> keys[] = {{'<', '\xC6'}, {'>', '\xB5'}, {'!', '\xC3'},
                                          {'?', '\xB4'}, {'_', '\xC4'}, {'&', '\xFB'}};
    // The rows are a copy, changed in place. No replacement character is itself a key, so a cell
    // already replaced is not replaced again by a later pair.
    for (std::string& r : rows)
        for (char& c : r)
            for (const auto& [key, ch] : keys)
                if (c == key) c = ch;
    return rows;
}

// The top and left are screen positions counted from 1, as TextScreen counts them, while rows of
// the two pictures are indexed from 0: with top 3, colours[4] describes screen row 7.
void expect_window(const pc::TextScreen& s, int top, int left,
                   const std::vector<std::string>& chars, const std::vector<std::string>& colours) {
    const auto at = [&](int r, int c) { return s.get(r, c); };
    testkit::expect_picture(at, top, left, glyphs(chars), colours, at);
}

// Local time as the directory shows it.
void stamp(const std::string& path, int year, int month, int day, int hour, int minute) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    // Minus one lets mktime work out whether summer time applies on that date; a fixed 0 would put
    // the June stamp an hour off in zones that have it.
    t.tm_isdst = -1;
    // The first element is the access time and the second the modification time. The ASSERT below
    // leaves just this helper on failure, not the test that called it.
    const timespec times[2] = {{std::mktime(&t), 0}, {std::mktime(&t), 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

// Colours of the 25 by 32 narrow window with the bar on the first list row. Index 4 is that row,
// its bar 28 cells wide between two cells of frame and margin on each side. Index 21 has tildes
// over the free-space figure, which depends on the host's disk, and index 24 marks the keys / and
// F1 in the bottom frame.
const std::vector<std::string> NARROW_COLOURS = [] {
    std::vector<std::string> c(25, std::string(32, 'W'));
    c[4] = "WW" + std::string(28, 'B') + "WW";
    c[21] = std::string(18, 'W') + std::string(11, '~') + "WWW";
    c[24] = "WWWWWYWWWWWWWWWWWWWWYYWWWWWWWWWW";
    return c;
}();

TEST_F(BrowserTest, TheNarrowLayout) {
    tree.file("WORK/A.TXT", "12345");
    tree.file("WORK/README");
    tree.dir("WORK/SUB");
    // Two DOWNs reach A.TXT, Space tags it and steps on, and the UPs bring the bar back to the
    // first row, where NARROW_COLOURS expects it. The picture is compared with the last wait,
    // before Esc takes the window away.
    EXPECT_TRUE(browse({DOWN, DOWN, ' ', UP, UP, UP, ESC}));
    expect_window(last_screen(), 1, 25,
                  {
                      "{==============================}",  "|       Current Directory      |",
                      "|           C:\\WORK            |", "<==============================>",
                      "|    \\..             (Parent)  |", "|    \\SUB           (Sub-dir)  |",
                      "|  & A         TXT          5  |",  "|    README                 0  |",
                      "|                              |",  "|                              |",
                      "|                              |",  "|                              |",
                      "|                              |",  "|                              |",
                      "|                              |",  "|                              |",
                      "|                              |",  "|                              |",
                      "|                              |",  "!______________________________?",
                      "|  Subdir Size :            5  |",  "|  Free Space  :  ~~~~~~~~~~~  |",
                      "|  Total Files :            2  |",  "|  Files Tagged:            1  |",
                      "[=== / MENU ======= F1 HELP ===]",
                  },
                  NARROW_COLOURS);
}

TEST_F(BrowserTest, TheWideLayout) {
    tree.file("WORK/A.TXT", "12345");
    tree.file("WORK/README");
    // A pipe is neither a regular file nor a directory; it is listed with the S attribute and
    // counted among the three files.
    ASSERT_EQ(mkfifo(tree.path("WORK/PIPE").c_str(), 0644), 0);
    tree.dir("WORK/SUB");
    // The stamps come after everything has been created, because making an entry in a directory
    // changes that directory's own modification time. The root is stamped too, since its time is
    // what the parent entry shows.
    stamp(tree.path("WORK/A.TXT"), 1994, 3, 7, 12, 30);
    stamp(tree.path("WORK/PIPE"), 2003, 6, 1, 0, 15);
    stamp(tree.path("WORK/README"), 2003, 11, 25, 13, 5);
    stamp(tree.path("WORK/SUB"), 1999, 12, 31, 23, 59);
    stamp(tree.root(), 2021, 1, 2, 21, 45);
    p.BROWSE_WIDE() = 1;
    EXPECT_TRUE(browse({ESC}));
    std::vector<std::string> colours(23, std::string(55, 'W'));
    colours[4] = "WW" + std::string(51, 'B') + "WW";
    colours[20] = std::string(41, 'W') + std::string(11, '~') + "WWW";
    colours[22] = "WWWWWYWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWYYWWWWWWWWWWWWWW";
    expect_window(last_screen(), 3, 13,
                  {
                      "{=====================================================}",
                      "|            Current Directory is C:\\WORK             |",
                      "|    NAME      EXT    SIZE       DATE     TIME  ATTR  |",
                      "<=====================================================>",
                      "|    \\..             (Parent)   1-02-21   9:45p       |",
                      "|    \\SUB           (Sub-dir)  12-31-99  11:59p       |",
                      "|    A         TXT          5   3-07-94  12:30a       |",
                      "|    PIPE                   0   6-01- 3   0:15a  S    |",
                      "|    README                 0  11-25- 3   1:05p       |",
                      "|                                                     |",
                      "|                                                     |",
                      "|                                                     |",
                      "|                                                     |",
                      "|                                                     |",
                      "|                                                     |",
                      "|                                                     |",
                      "|                                                     |",
                      "|                                                     |",
                      "|                                                     |",
                      "!_____________________________________________________?",
                      "|  Subdir Size:           5  Free Space: ~~~~~~~~~~~  |",
                      "|  Total Files:           3  Files Tagged:         0  |",
                      "[=== / for MENU ====================== F1 for HELP ===]",
                  },
                  colours);
}

// Each layout casts a black shadow one column right of its frame, from the frame's second row
// to the bottom of the screen; the cells above it keep what was there, and leaving the
// browser gives them all back.
TEST_F(BrowserTest, EachLayoutHasItsShadowOnTheRight) {
    struct Case {
        int wide;
        int col, first_row; // the shadow's column and first row
    };
    // The narrow frame covers columns 25 to 56 from row 1, so its shadow is column 57 from row 2;
    // the wide one covers 13 to 67 from row 3, giving column 68 from row 4.
    for (const Case& t : {Case{0, 57, 2}, Case{1, 68, 4}}) {
        SCOPED_TRACE(t.wide ? "wide" : "narrow");
        for (int row = 1; row <= pc::ROWS; ++row)
            for (int col = 1; col <= pc::COLS; ++col)
                console.screen().put(row, col, pc::Cell{0xB1, 0x01});
        p.BROWSE_WIDE() = t.wide;
        EXPECT_TRUE(browse({ESC}));
        // This is the screen as it stood before Esc, while console.ch below reads the screen after
        // the browser has ended.
        const pc::TextScreen& s = last_screen();
        for (int row = 1; row <= pc::ROWS; ++row) {
            SCOPED_TRACE(row);
            const bool shadow = row >= t.first_row;
            EXPECT_EQ(s.get(row, t.col).ch, shadow ? 0xDB : 0xB1);
            EXPECT_EQ(s.get(row, t.col).attr, shadow ? 0x00 : 0x01);
            EXPECT_EQ(s.get(row, t.col + 1).ch, 0xB1) << "one column wide";
            EXPECT_EQ(console.ch(row, t.col), 0xB1) << "given back";
        }
    }
}

// W keeps the position and the tags, and the choice outlives the call.
TEST_F(BrowserTest, TheLayoutSwitchKeepsPositionAndTags) {
    root_with_files(20);
    // Of 20 files the last 15 are shown, F06 to F20. END puts the bar on F20 in row 15, and Space
    // tags it and moves the bar up to row 14.
    console.keys({END, ' ', 'w'});
    EXPECT_TRUE(browse({'W', ESC}));
    // Waits count from 0: END, Space and w take 0 to 2, so wait 3 shows the wide layout just
    // before W switches back. Its list starts at screen row 7, the narrow one's at row 5, which
    // puts the tagged row 15 at 21 and 19.
    const auto& wide = console.before_key(3);
    EXPECT_EQ(text(wide, 7 + 13, 15, 1), " ") << "row 14, whose bar has moved up";
    EXPECT_EQ(text(wide, 7 + 14, 16, 1), std::string(1, CHECK));
    EXPECT_EQ(attr(wide, 7 + 13, 15), 0x30);
    EXPECT_EQ(text(wide, 7, 18, 3), "F06");
    EXPECT_EQ(text(wide, 3 + 21, 62, 3), "  1");
    EXPECT_EQ(bar_row(last_screen()), 14);
    EXPECT_EQ(text(last_screen(), 5, 30, 3), "F06");
    EXPECT_EQ(text(last_screen(), 19, 28, 1), std::string(1, CHECK));
    EXPECT_EQ(p.BROWSE_WIDE(), 0);
    // The first call ended with the narrow layout, so one w leaves the wide one set in the
    // program's state after the browser has closed.
    EXPECT_TRUE(browse({'w', ESC}));
    EXPECT_EQ(p.BROWSE_WIDE(), 1);
}

TEST(WideRowTest, DateTimeAndAttributeCells) {
    struct Case {
        // DOS packing: the hour sits above bit 11 and the minute above bit 5; the date holds years
        // since 1980 from bit 9, the month from bit 5 and the day below. Year 23 is 2003 and
        // prints as a space and 3, and 127 is 2107, printing as a space and 7. Hours above 12 lose
        // 12 and take a p, so 13:05 gives 1:05p.
        std::uint16_t time, date;
        // Bit 0 gives R, bit 1 H and bit 2 S, written in the order S, R, H and closed up to the
        // left: 0x06 gives SH and a blank. The archive bit 0x20 has no letter.
        std::uint8_t attr;
        const char* cells; // columns 32 to 52
    } cases[] = {
        {12 << 11 | 30 << 5, 14 << 9 | 3 << 5 | 7, 0x07, " 3-07-94  12:30a  SRH"},
        {0 << 11 | 15 << 5, 23 << 9 | 11 << 5 | 25, 0x20, "11-25- 3   0:15a     "},
        {13 << 11 | 5 << 5, 20 << 9 | 1 << 5 | 1, 0x06, " 1-01- 0   1:05p  SH "},
        {23 << 11 | 59 << 5, 127 << 9 | 12 << 5 | 31, 0x01, "12-31- 7  11:59p  R  "},
    };
    for (const Case& c : cases) {
        browser::DirEntry e;
        e.time = c.time;
        e.date = c.date;
        e.attr = c.attr;
        e.name = "A";
        // The row's text begins at the window's third column, after the frame and one margin cell,
        // so offset 29 is column 32, where the date starts. The 21 cells are 8 of date, 2 blanks,
        // 6 of time, 2 blanks and 3 of attributes.
        EXPECT_EQ(browser::row_cells(e, true).substr(29, 21), c.cells);
    }
}

} // namespace
} // namespace browsertest
