/*
 * Holds the colour tables and turns PC colour numbers into SGR parameters. sgr_colour takes the
 * exact RGB value, the nearest 256-table entry or the ANSI number, depending on the palette. For
 * monochrome, monochrome_look reduces a colour pair to attribute bits, which sgr_monochrome then
 * spells out.
 */
#include "pc/palette.h"

namespace pc {

const std::array<Rgb, 16> VGA_COLOURS = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

namespace {

constexpr std::uint8_t CUBE_LEVELS[] = {0, 95, 135, 175, 215, 255};

// xterm's defaults for 0-15.
constexpr Rgb XTERM_ANSI[] = {{0, 0, 0},       {205, 0, 0},   {0, 205, 0},   {205, 205, 0},
                              {0, 0, 238},     {205, 0, 205}, {0, 205, 205}, {229, 229, 229},
                              {127, 127, 127}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                              {92, 92, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};

// Perceived brightness of a colour (ITU-R 601 weights), 0-255000.
int brightness(int pc_colour) {
    const Rgb c = VGA_COLOURS[pc_colour & 0x0F];
    return 299 * c.r + 587 * c.g + 114 * c.b;
}

int distance(Rgb a, Rgb b) {
    const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return dr * dr + dg * dg + db * db;
}

} // namespace

Rgb xterm_256_colour(int index) {
    if (index < 16) return XTERM_ANSI[index];
    if (index < 232) {
        const int i = index - 16;
        // The offset is read as three base-6 digits, red first: 208 gives 192, digits 5, 2, 0, and
        // so (255, 135, 0).
        return {CUBE_LEVELS[i / 36], CUBE_LEVELS[(i / 6) % 6], CUBE_LEVELS[i % 6]};
    }
    // The ramp runs from 8 at index 232 to 238 at 255.
    const auto grey = static_cast<std::uint8_t>(8 + 10 * (index - 232));
    return {grey, grey, grey};
}

int nearest_256(int pc_colour) {
    static const std::array<int, 16> nearest = [] {
        std::array<int, 16> table{};
        for (int c = 0; c < 16; ++c) {
            // Entries 0-15 stay out of the search, as terminals let users redefine them. The
            // strict comparison keeps the lowest index on a tie. PC colour 8 (85, 85, 85) gets
            // 240, whose parts are 88.
            int best = 16;
            for (int i = 17; i < 256; ++i)
                if (distance(xterm_256_colour(i), VGA_COLOURS[c]) <
                    distance(xterm_256_colour(best), VGA_COLOURS[c]))
                    best = i;
            table[c] = best;
        }
        return table;
    }();
    return nearest[pc_colour & 0x0F];
}

int ansi_colour(int pc_colour) {
    // Bits 0 and 2 swap and bit 1 stays: PC red 4 becomes 1, brown 6 becomes 3.
    return ((pc_colour & 1) << 2) | (pc_colour & 2) | ((pc_colour & 4) >> 2);
}

std::string sgr_colour(Palette palette, int pc_colour, bool background) {
    switch (palette) {
    case Palette::TRUECOLOR: {
        const Rgb c = VGA_COLOURS[pc_colour & 0x0F];
        return (background ? "48;2;" : "38;2;") + std::to_string(c.r) + ";" + std::to_string(c.g) +
               ";" + std::to_string(c.b);
    }
    case Palette::NEAREST_256:
        return (background ? "48;5;" : "38;5;") + std::to_string(nearest_256(pc_colour));
    case Palette::ANSI_16:
        break;
    }
    // Bit 3 selects the bright range: colour 12 is 91 as foreground, 101 as background.
    const int base = (pc_colour & 8) ? (background ? 100 : 90) : (background ? 40 : 30);
    return std::to_string(base + ansi_colour(pc_colour));
}

int monochrome_look(int fg, int bg) {
    constexpr int GREY = 8, WHITE = 7, YELLOW = 6;
    fg &= 0x0F;
    bg &= 0x0F;
    if (fg == bg) return mono::HIDDEN;
    if (brightness(bg) > brightness(fg)) return mono::REVERSE;
    int look = 0;
    // Dark grey has the intensity bit but counts as a normal foreground.
    const bool bright = (fg & 8) && fg != GREY;
    if (bright) look |= mono::BRIGHT;
    if (bright && bg == 0 && (fg & 7) != WHITE && (fg & 7) != YELLOW) look |= mono::UNDERLINE;
    return look;
}

std::string sgr_monochrome(int look) {
    // The leading 0 clears attributes left from the previous look. HIDDEN has no parameter here;
    // the renderer sends a space for it.
    std::string params = "0";
    if (look & mono::BRIGHT) params += ";1";
    if (look & mono::UNDERLINE) params += ";4";
    if (look & mono::REVERSE) params += ";7";
    return params;
}

} // namespace pc
