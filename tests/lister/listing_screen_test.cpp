/*
 * Builds small archives with chosen sizes, dates and names, runs the lister on them and checks the
 * text and colours at fixed screen positions. An empty key list makes the lister stop at its first
 * wait, and last_screen then gives what the user would see. The last test covers files that cannot
 * be listed.
 */
#include "pc/key_codes.h"
#include "tests/lister/lister_world.h"

namespace {

using namespace listertest;
using zipbytes::Local;

// Hours start at bit 11 and minutes at bit 5; the seconds bits stay zero. 11:05 gives 22528 + 160
// = 22688.
constexpr std::uint16_t dos_time(int hour, int minute) {
    return static_cast<std::uint16_t>(hour << 11 | minute << 5);
}
// The year is counted from 1980, so an earlier one has no valid form. 25 December 1991 gives 5632
// + 384 + 25 = 6041.
constexpr std::uint16_t dos_date(int year, int month, int day) {
    return static_cast<std::uint16_t>((year - 1980) << 9 | month << 5 | day);
}

struct Cell {
    int row, col;
    std::string text;
};

// The length of the expected text decides how many cells are read, so trailing blanks in it are
// checked too.
void expect_cells(const pc::TextScreen& s, const std::vector<Cell>& cells) {
    for (const Cell& c : cells)
        EXPECT_EQ(text(s, c.row, c.col, static_cast<int>(c.text.size())), c.text)
            << "row " << c.row << " column " << c.col;
}

TEST_F(ListerTest, TheScreenWithItsColumnsAndTotals) {
    // The values are chosen to strain the columns: REPORTING.TEXT is cut to REPORTIN TEX, 6543 of
    // 12345 bytes is a saving of 47%, and 1234567 is shown as 1.2M. The total is still exact:
    // 12345 + 1234567 = 1,246,912.
    archive({{.method = 8,
              .time = dos_time(11, 5),
              .date = dos_date(1991, 12, 25),
              .packed = 6543,
              .unpacked = 12345,
              .name = "DOCS/REPORTING.TEXT",
              .data = std::string(6543, 'x'),
              .real_unpacked = 12345},
             {.time = dos_time(9, 7),
              .date = dos_date(1992, 1, 3),
              .packed = 2,
              .unpacked = 1234567,
              .name = "A-VERY-LONG-DIRECTORY-NAME/MAKEFILE",
              .data = "ab",
              .real_unpacked = 1234567}});
    EXPECT_FALSE(list({}));
    const pc::TextScreen& s = last_screen();
    expect_cells(s,
                 {
                     {3, 36, "Zip Listing"},
                     {4, 3, "ARC.ZIP      is a ZIP File"},
                     {5, 4, "\xFB  NAME    EXT   SIZE   LENGTH   DATE   TIME  RATIO METHOD PATH"},
                     {list_row(1), 4,
                      "  REPORTIN TEX   6,543  12,345 12-25-91 11:05a 47%   "
                      "NEW  DOCS/"},
                     {list_row(2), 6, "MAKEFILE    "},
                     {list_row(2), 19, "      2    1.2M  1-03-92  9:07a 100   STO"},
                     {list_row(2), 62, "A-VERY-LONG-DIRECT\xBA"},
                     {list_row(3), 4, std::string(76, ' ')},
                     {TOTALS, 6, "  1 of   2 Files     Files Tagged   0"},
                     {TOTALS, 48, "Uncompressed Size  1,246,912"},
                     {25, 4,
                      "\x18\x19 Move   Enter Select   Esc Back   F1 Help   Space Tag   "
                      "R Run   V View"},
                 });
    EXPECT_EQ(attr(s, 3, 1), 0x1F);
    EXPECT_EQ(attr(s, 25, 14), 0x0D) << "key names light magenta on black";
    EXPECT_EQ(attr(s, 25, 20), 0x0F);
    EXPECT_EQ(bar_row(s), 1);
    EXPECT_EQ(attr(s, list_row(1), 4), BAR);
    EXPECT_EQ(attr(s, list_row(1), 79), BAR);
    // The bar runs from column 4 to 79 and must leave the window's border in column 80 in its own
    // colour.
    EXPECT_EQ(attr(s, list_row(1), 80), 0x1F);
}

// Ratios and sizes too wide for their columns take a shorter form that still fits.
TEST_F(ListerTest, NumbersThatDoNotFitTheirColumns) {
    // The ratio is the part saved: an empty member counts as 100, 5 bytes from 1 is -400, and 11
    // from 10 is -10, which just fits three cells.
    archive({{.packed = 0, .unpacked = 0, .name = "EMPTY"},
             {.packed = 5, .unpacked = 1, .name = "GREW", .data = "abcde", .real_unpacked = 1},
             {.packed = 11,
              .unpacked = 10,
              .name = "GREWLESS",
              .data = std::string(11, 'x'),
              .real_unpacked = 10}});
    EXPECT_FALSE(list({}));
    const pc::TextScreen& s = last_screen();
    EXPECT_EQ(text(s, list_row(1), 51, 3), "100");
    EXPECT_EQ(text(s, list_row(2), 51, 3), "###") << "no three cells hold -400";
    EXPECT_EQ(text(s, list_row(3), 51, 3), "-10");
}

TEST_F(ListerTest, EarlyEndsKeepTheArchiveName) {
    tree.file("WORK/TEXT.TXT", "just text\r\n");
    // Without a key the message stays up and can be searched for; the same file is then listed
    // again with a key to see the lister end.
    EXPECT_FALSE(list({}, "TEXT.TXT"));
    bool message = false;
    for (int r = 1; r <= 25; ++r)
        if (text(last_screen(), r, 1, 80).find("ZIP Header not found...") != std::string::npos)
            message = true;
    EXPECT_TRUE(message);
    EXPECT_TRUE(list({'x'}, "TEXT.TXT")) << "any key closes the message and ends the lister";
    EXPECT_EQ(p.opt.PICKED_FILES, "TEXT.TXT");
    EXPECT_EQ(p.opt.FROM_LISTER, 0);
    EXPECT_TRUE(list({'x'}, "MISSING.ZIP")) << "the error window, then the end";
    EXPECT_EQ(p.opt.PICKED_FILES, "MISSING.ZIP");
}

} // namespace
