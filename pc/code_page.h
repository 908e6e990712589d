// Code page 437, the PC's character set, and its Unicode and ASCII faces on a terminal.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pc {

// The glyph a PC shows for a character byte: graphics for 0x01-0x1F and 0x7F, a blank for 0x00.
char32_t cp437_to_unicode(std::uint8_t ch);
// The byte a typed Unicode character stands for, if code page 437 has it (é gives 0x82).
std::optional<std::uint8_t> unicode_to_cp437(char32_t u);
// What to draw where the terminal cannot show Unicode: + - | for frames, # for shades.
char cp437_to_ascii(std::uint8_t ch);

void append_utf8(std::string& out, char32_t u);

} // namespace pc
