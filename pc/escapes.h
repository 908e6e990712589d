// Every control sequence the program sends to the terminal, in one table: the modes it sets
// and undoes, and the few it builds with numbers (cursor moves, colours, cursor shapes).
#pragma once

#include <string>

namespace pc::esc {

inline constexpr char CSI[] = "\x1b[";

// Modes, set on entry and around child processes, undone on the way out.
inline constexpr char ALT_SCREEN_ON[] = "\x1b[?1049h";
inline constexpr char ALT_SCREEN_OFF[] = "\x1b[?1049l";
// Kitty's keyboard protocol level 1 and xterm's modifyOtherKeys level 1, and back.
inline constexpr char KEYBOARD_MODES_ON[] = "\x1b[>1u\x1b[>4;1m";
inline constexpr char KEYBOARD_MODES_OFF[] = "\x1b[<u\x1b[>4m";
inline constexpr char AUTOWRAP_OFF[] = "\x1b[?7l";
inline constexpr char AUTOWRAP_ON[] = "\x1b[?7h";
inline constexpr char CURSOR_HIDE[] = "\x1b[?25l";
inline constexpr char CURSOR_SHOW[] = "\x1b[?25h";
inline constexpr char CURSOR_DEFAULT_SHAPE[] = "\x1b[0 q";
inline constexpr char COLOURS_RESET[] = "\x1b[0m";
// A child may end with attributes (bold, reverse, underline) and a line-drawing character set
// still chosen: cells drawn afterwards set only their colours, so these go back to plain.
inline constexpr char PLAIN_TEXT[] = "\x1b[0m\x1b(B\x0f";

// Drawing.
inline constexpr char CLEAR_SCREEN[] = "\x1b[2J";
inline constexpr char CURSOR_HOME[] = "\x1b[H";

inline std::string move_to(int row, int col) {
    return CSI + std::to_string(row) + ";" + std::to_string(col) + "H";
}
inline std::string to_column(int col) {
    return CSI + std::to_string(col) + "G";
}
// Select graphic rendition: colour parameters such as "38;5;12;44".
inline std::string colours(const std::string& params) {
    return CSI + params + "m";
}
// 1 blinking block, 3 blinking underline.
inline std::string cursor_shape(int shape) {
    return CSI + std::to_string(shape) + " q";
}

} // namespace pc::esc
