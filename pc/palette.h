// The PC's sixteen colours and the SGR parameters that show them in each palette mode.
#pragma once

#include "pc/terminal_caps.h"

#include <array>
#include <cstdint>
#include <string>

namespace pc {

struct Rgb {
    std::uint8_t r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The VGA text-mode colours, by PC colour number.
extern const std::array<Rgb, 16> VGA_COLOURS;

// The colour of an entry of the xterm 256-colour table (16-255: cube and grey ramp; 0-15 the
// usual ANSI values).
Rgb xterm_256_colour(int index);
// The entry of 16-255 nearest to a PC colour.
int nearest_256(int pc_colour);
// The ANSI colour number (0-7) of a PC colour's low three bits: red and blue change places.
int ansi_colour(int pc_colour);
// "38;2;r;g;b", "38;5;n" or "3n"/"9n" (background: 48, 4n/10n).
std::string sgr_colour(Palette palette, int pc_colour, bool background);

// A colour pair as a PC monochrome adapter would have shown it, which every bar, field and
// highlight stays visible in: reverse where the background is the lighter (bars, fields being
// edited), bright for a bright foreground, underlined for a key name's bright colour on black
// (the legends), nothing at all where both colours are one.
namespace mono {
constexpr int BRIGHT = 1, UNDERLINE = 2, REVERSE = 4, HIDDEN = 8;
}
int monochrome_look(int fg, int bg);
// "0", then ";1", ";4", ";7" for the bits of a monochrome look.
std::string sgr_monochrome(int look);

} // namespace pc
