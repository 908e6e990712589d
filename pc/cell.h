// One character cell of the PC text screen: a code page 437 character and a colour attribute.
#pragma once

#include <cstdint>

namespace pc {

constexpr int ROWS = 25;
constexpr int COLS = 80;

struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 0x07;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// Attribute byte helpers: high nibble background (bit 7 blink), low nibble foreground.
constexpr std::uint8_t attribute(int fg, int bg) {
    return static_cast<std::uint8_t>(((bg & 0x0F) << 4) | (fg & 0x0F));
}
constexpr bool blinks(std::uint8_t attr) {
    return (attr & 0x80) != 0;
}

} // namespace pc
