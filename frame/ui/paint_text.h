// Building encoded paint texts and the code page 437 characters the screens use.
#pragma once

#include <string>
#include <string_view>

namespace ui {

namespace cp {
constexpr char FRAME_TOP_LEFT = '\xD5';     // ╒
constexpr char FRAME_TOP_RIGHT = '\xB8';    // ╕
constexpr char FRAME_BOTTOM_LEFT = '\xD4';  // ╘
constexpr char FRAME_BOTTOM_RIGHT = '\xBE'; // ╛
constexpr char DOUBLE_HORIZONTAL = '\xCD';  // ═
constexpr char SINGLE_VERTICAL = '\xB3';    // │
constexpr char LIGHT_SHADE = '\xB0';        // ░
constexpr char DARK_SHADE = '\xB2';         // ▓
constexpr char FULL_BLOCK = '\xDB';         // █
constexpr char LOWER_HALF = '\xDC';         // ▄
constexpr char UPPER_HALF = '\xDF';         // ▀
constexpr char CHECK_MARK = '\xFB';         // √
constexpr char ARROW_UP = '\x18';
constexpr char ARROW_DOWN = '\x19';
} // namespace cp

// c repeated n times (runs longer than 255 are split).
inline std::string rep(char c, int n) {
    std::string out;
    while (n > 0) {
        const int k = n > 255 ? 255 : n;
        out += '\xFF';
        out += c;
        out += static_cast<char>(k);
        n -= k;
    }
    return out;
}

// n cells left as they are.
inline std::string skip(int n) {
    return rep('\0', n);
}

} // namespace ui
