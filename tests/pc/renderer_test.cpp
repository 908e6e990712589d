#include "pc/renderer.h"

#include "tests/pc/sgr_screen.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

// Sets the palette alone; tests that need another blink or UTF-8 setting change the returned copy.
pc::TerminalCaps caps(pc::Palette palette = pc::Palette::TRUECOLOR) {
    pc::TerminalCaps c;
    c.palette = palette;
    return c;
}

// A screen of the kind the program shows: shaded background, a framed window, a menu bar.
void draw_menu_screen(pc::TextScreen& s) {
    s.clear({0xB1, 0x17});
    for (int r = 6; r <= 16; ++r) s.write(r, 20, std::string(40, ' '), 0x1F);
    s.write(6, 20, "\xD5" + std::string(38, '\xCD') + "\xB8", 0x1F);
    s.write(16, 20, "\xD4" + std::string(38, '\xCD') + "\xBE", 0x1F);
    for (int r = 7; r <= 15; ++r) s.put(r, 20, {0xB3, 0x1F}), s.put(r, 59, {0xB3, 0x1F});
    s.write(8, 22, " C: Compress Files                   ", 0x30);
    s.write(9, 22, " D: Decompress Files                 ", 0x1F);
    s.write(10, 22, " S: Setup                            ", 0x1F);
}

TEST(Renderer, OneCellChangeSendsOnlyThatCell) {
    pc::TextScreen screen;
    pc::Renderer r(caps());
    draw_menu_screen(screen);
    r.frame(screen, true);
    EXPECT_EQ(r.frame(screen, true), "");
    screen.put(12, 30, {'X', 0x17});
    // No colour code is expected: the first frame ended on a background cell with the same
    // attribute, 0x17.
    EXPECT_EQ(r.frame(screen, true), "\x1b[12;30HX");
    // the cursor stands behind the X already: no move
    screen.put(12, 31, {'Y', 0x4E});
    EXPECT_EQ(r.frame(screen, true), "\x1b[38;2;255;255;85;48;2;170;0;0mY");
    // the same row again: a column move; the colours are still set
    screen.put(12, 40, {'Z', 0x4E});
    EXPECT_EQ(r.frame(screen, true), "\x1b[40GZ");
}

TEST(Renderer, ShortGapsAreResentRatherThanJumped) {
    pc::TextScreen screen;
    pc::Renderer r(caps());
    r.frame(screen, true);
    screen.put(3, 10, {'a', 0x07});
    screen.put(3, 12, {'b', 0x07});
    screen.put(3, 30, {'c', 0x07});
    // The unchanged blank in column 11 costs one byte where a column move costs five. The gap up
    // to column 30 is 17 cells, so there the move is cheaper.
    EXPECT_EQ(r.frame(screen, true), "\x1b[3;10Ha b\x1b[30Gc");
}

TEST(Renderer, FirstFrameClearsAndSendsEveryCell) {
    pc::TextScreen screen;
    pc::Renderer r(caps(pc::Palette::ANSI_16));
    screen.clear({'.', 0x1F});
    const std::string out = r.frame(screen, true);
    // rfind with position 0 can match only at the start, so this tests the beginning of the
    // output: reset, clear, home, colours.
    EXPECT_EQ(out.rfind("\x1b[0m\x1b[2J\x1b[1;1H\x1b[97;44m", 0), 0u) << out.substr(0, 40);
    // No escape sequence contains a full stop, so the count is the number of cells sent.
    EXPECT_EQ(std::count(out.begin(), out.end(), '.'), pc::ROWS * pc::COLS);
    // autowrap is off, so each row starts with a move
    EXPECT_NE(out.find("\x1b[25;1H"), std::string::npos);
}

TEST(Renderer, ThreePaletteModes) {
    const struct {
        pc::Palette palette;
        const char* sgr;
    } rows[] = {
        {pc::Palette::TRUECOLOR, "\x1b[38;2;255;255;255;48;2;0;0;170m"},
        {pc::Palette::NEAREST_256, "\x1b[38;5;231;48;5;19m"},
        {pc::Palette::ANSI_16, "\x1b[97;44m"},
    };
    for (const auto& row : rows) {
        pc::TextScreen screen;
        pc::Renderer r(caps(row.palette));
        r.frame(screen, true);
        // In 0x1F the high digit is the background, blue 1, and the low digit the foreground,
        // white 15.
        screen.put(1, 1, {'W', 0x1F});
        EXPECT_EQ(r.frame(screen, true), std::string("\x1b[1;1H") + row.sgr + "W");
    }
}

TEST(Renderer, BlinkingCellsAloneAreRedrawnAtEachPhase) {
    pc::TextScreen screen;
    pc::Renderer r(caps(pc::Palette::ANSI_16));
    screen.write(5, 5, "ab", 0x07);
    // 0x9E is the blink bit 0x80 plus yellow 14 on blue 1.
    screen.put(5, 7, {'B', 0x9E});
    r.frame(screen, true);
    EXPECT_TRUE(r.shows_blinking());
    // off: the character takes the background colour
    EXPECT_EQ(r.frame(screen, false), "\x1b[5;7H\x1b[34;44mB");
    EXPECT_EQ(r.frame(screen, false), "");
    // Sending the cell left the cursor in column 8, so a column move is enough, and only the
    // foreground has to change.
    EXPECT_EQ(r.frame(screen, true), "\x1b[7G\x1b[93mB");
    screen.put(5, 7, {'B', 0x1E});
    r.frame(screen, true);
    EXPECT_FALSE(r.shows_blinking());
}

TEST(Renderer, BlinkBitAsBrightBackground) {
    pc::TerminalCaps c = caps(pc::Palette::ANSI_16);
    c.blink_as_bright = true;
    pc::TextScreen screen;
    pc::Renderer r(c);
    r.frame(screen, true);
    // The same 0x9E now reads as yellow on background 9, bright blue, hence 104; the blink phase
    // no longer matters.
    screen.put(2, 2, {'B', 0x9E});
    EXPECT_EQ(r.frame(screen, true), "\x1b[2;2H\x1b[93;104mB");
    EXPECT_FALSE(r.shows_blinking());
    EXPECT_EQ(r.frame(screen, false), "");
}

TEST(Renderer, AfterAChildOnlyNewlyDrawnCellsAreSent) {
    pc::TextScreen screen;
    pc::Renderer r(caps(pc::Palette::ANSI_16));
    draw_menu_screen(screen);
    r.frame(screen, true);
    r.forget(screen); // a child process wrote over the terminal
    // Forgetting sends no cells by itself; the frame just hides the cursor, whose state on the
    // terminal is no longer known.
    EXPECT_EQ(r.frame(screen, true), "\x1b[?25l");
    // drawn with the very value the cell had before: still sent, the child may have covered it
    screen.write(25, 1, "Press any key to continue..", 0x07);
    screen.put(1, 1, screen.get(1, 1));
    // The first cell needs both colours of 0x17. The text in 0x07 has the same foreground, so only
    // the background code 40 follows.
    EXPECT_EQ(r.frame(screen, true),
              "\x1b[1;1H\x1b[37;44m\xE2\x96\x92\x1b[25;1H\x1b[40mPress any key to continue..");
    // clearing the screen draws every cell
    screen.clear({' ', 0x07});
    const std::string out = r.frame(screen, true);
    EXPECT_EQ(std::count(out.begin(), out.end(), ' '), pc::ROWS * pc::COLS);
}

// The comparison is byte for byte, so a repaint must also repeat the reset and the clear, and must
// not rely on colours or a cursor place left from before.
TEST(Renderer, RepaintSendsEverythingAgain) {
    pc::TextScreen screen;
    pc::Renderer r(caps());
    draw_menu_screen(screen);
    const std::string first = r.frame(screen, true);
    r.repaint();
    EXPECT_EQ(r.frame(screen, true), first);
}

TEST(Renderer, SmallTerminalShowsANoticeUntilLargeEnough) {
    pc::TextScreen screen;
    pc::Renderer r(caps());
    r.resize(24, 80);
    EXPECT_EQ(r.frame(screen, true),
              "\x1b[0m\x1b[2J\x1b[H\x1b[?25lneeds 80x25, now 80x24; Ctrl-C quits");
    EXPECT_EQ(r.frame(screen, true), "");
    r.resize(20, 60);
    EXPECT_NE(r.frame(screen, true).find("needs 80x25, now 60x20"), std::string::npos);
    r.resize(30, 100);
    const std::string out = r.frame(screen, true);
    EXPECT_EQ(out.rfind("\x1b[0m\x1b[2J", 0), 0u);
    EXPECT_GT(out.size(), 2000u);
}

TEST(Renderer, CursorPlaceShapeAndVisibility) {
    pc::TextScreen screen;
    pc::Renderer r(caps());
    r.frame(screen, true);
    screen.cursor() = {10, 5, true, false};
    // The shape codes are those of the terminal standard: 3 is a blinking underline, 1 a blinking
    // block, which insert_shape selects.
    EXPECT_EQ(r.frame(screen, true), "\x1b[10;5H\x1b[3 q\x1b[?25h");
    EXPECT_EQ(r.frame(screen, true), "");
    screen.cursor().insert_shape = true;
    screen.cursor().col = 6;
    // Only what changed is sent: the column and the shape, but not the visibility again.
    EXPECT_EQ(r.frame(screen, true), "\x1b[6G\x1b[1 q");
    screen.cursor().visible = false;
    EXPECT_EQ(r.frame(screen, true), "\x1b[?25l");
}

TEST(Renderer, AsciiFaceWithoutUtf8) {
    pc::TerminalCaps c = caps();
    c.utf8 = false;
    pc::TextScreen screen;
    pc::Renderer r(c);
    r.frame(screen, true);
    // A double-line corner, a double line and a light shade become plain ASCII, one byte for each
    // cell.
    screen.write(1, 1, "\xC9\xCD\xB0", 0x07);
    EXPECT_EQ(r.frame(screen, true), "\x1b[1;1H+-#");
}

// What a full repaint and a typical one-line change cost.
TEST(Renderer, BytesForRepaintAndOneLineChange) {
    for (pc::Palette palette :
         {pc::Palette::TRUECOLOR, pc::Palette::NEAREST_256, pc::Palette::ANSI_16}) {
        pc::TextScreen screen;
        pc::Renderer r(caps(palette));
        draw_menu_screen(screen);
        // The limits below are upper bounds, not exact sizes: 12000 bytes allow six for each of
        // the 2000 cells.
        const std::size_t full = r.frame(screen, true).size();
        // the bar moves from the first item to the second
        screen.write(8, 22, " C: Compress Files                   ", 0x1F);
        screen.write(9, 22, " D: Decompress Files                 ", 0x30);
        const std::size_t bar = r.frame(screen, true).size();
        // The frame's inside is already blank in 0x1F, so little more than the 21 characters, a
        // move and a colour change should be sent.
        screen.write(12, 22, "Archive name: ZIPFILE", 0x1F);
        const std::size_t line = r.frame(screen, true).size();
        std::cout << "palette " << int(palette) << ": full repaint " << full << " bytes, bar move "
                  << bar << " bytes, one-line text " << line << " bytes\n";
        EXPECT_LT(full, 12000u);
        EXPECT_LT(bar, 200u);
        EXPECT_LT(line, 80u);
    }
}

// NO_COLOR: the attributes of a PC monochrome adapter and no colour at all, with every bar,
// field, legend key and window told apart from what lies around it.
TEST(Renderer, MonochromeShowsEveryBarAndFieldWithoutColours) {
    pc::TerminalCaps mono = caps();
    mono.monochrome = true;
    pc::TextScreen screen;
    draw_menu_screen(screen);
    screen.write(20, 30, "field", 0x30); // a field being edited in a 0x3F dialog
    screen.write(20, 35, "dialog", 0x3F);
    screen.write(21, 30, "press", 0x35);
    screen.write(24, 1, "F1", 0x0D); // a legend's key name and its meaning
    screen.write(24, 4, "Help", 0x0F);
    screen.write(24, 9, "text", 0x07);
    screen.write(24, 14, "\xB2", 0x00); // a shadow cell
    screen.write(25, 1, "Error", 0x4F);
    pc::Renderer r(mono);
    const std::string out = r.frame(screen, true);
    pctest::SgrScreen term;
    term.feed(out);
    const struct {
        int row, col;
        const char* text;
        const char* sgr;
    } cells[] = {
        {8, 23, "C", "0;7"},  // the menu bar: reverse
        {9, 23, "D", "0;1"},  // items in the white-on-blue window: bright
        {20, 30, "f", "0;7"}, // the edited field: reverse, in a bright dialog
        {20, 35, "d", "0;1"},  {21, 30, "p", "0;7"},
        {24, 1, "F", "0;1;4"}, // legend key: bright, underlined
        {24, 4, "H", "0;1"},   {24, 9, "t", "0"},
        {24, 14, " ", "0"},                           // black on black shows nothing
        {25, 1, "E", "0;1"},   {1, 1, "\u2592", "0"}, // the shaded background, blue on black: plain
    };
    for (const auto& c : cells) {
        EXPECT_EQ(term.at(c.row, c.col).text, c.text) << c.row << "," << c.col;
        EXPECT_EQ(term.at(c.row, c.col).sgr, c.sgr) << c.row << "," << c.col;
    }
    // every SGR sent sets attributes only
    const std::regex sgr("\x1b\\[([0-9;]*)m");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), sgr); it != std::sregex_iterator();
         ++it)
        EXPECT_TRUE(std::regex_match((*it)[1].str(), std::regex("0(;[147])*"))) << (*it)[1];
}

// The cursor's shape is the terminal's own (terminfo Ss and Se): a terminal without both keeps
// the user's shape untouched, and the renderer tells when it has changed it.
TEST(Renderer, CursorShapeOnlyWhereTheTerminalCanResetIt) {
    pc::TextScreen screen;
    screen.cursor() = {10, 5, true, false};
    pc::TerminalCaps plain = caps();
    plain.block_cursor = plain.underline_cursor = plain.cursor_reset = "";
    pc::Renderer without(plain);
    EXPECT_EQ(without.frame(screen, true).find(" q"), std::string::npos);
    EXPECT_FALSE(without.changed_cursor_shape());
    pc::Renderer with(caps());
    EXPECT_FALSE(with.changed_cursor_shape());
    EXPECT_NE(with.frame(screen, true).find("\x1b[3 q"), std::string::npos);
    EXPECT_TRUE(with.changed_cursor_shape());
}

} // namespace
