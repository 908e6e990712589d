// Every control sequence the program sends to the terminal, in one table: the modes it sets
// and undoes, and the few it builds with numbers (cursor moves, colours, cursor shapes).
#pragma once

#include <string>

namespace pc::esc {

inline constexpr char CSI[] = "\x1b[";

// Modes that terminfo does not describe, set on entry and around child processes, undone on the
// way out (the others are the terminal's own strings, in TerminalCaps).
// Kitty's keyboard protocol level 1 (and the question whether it took) and xterm's
// modifyOtherKeys level 1, and back.
inline constexpr char KEYBOARD_MODES_ON[] = "\x1b[>1u\x1b[?u\x1b[>4;1m";
inline constexpr char KEYBOARD_MODES_OFF[] = "\x1b[<u\x1b[>4m";
inline constexpr char COLOURS_RESET[] = "\x1b[0m";
// A child may end with attributes (bold, reverse, underline) and a line-drawing character set
// still chosen: cells drawn afterwards set only their colours, so these go back to plain.
inline constexpr char PLAIN_TEXT[] = "\x1b[0m\x1b(B\x0f";

// What a program run from here, or text it shows, may set and leave set: mouse and focus
// reporting, bracketed paste, application cursor keys and keypad, insert mode, origin mode,
// reverse screen, a scroll region. Undone whenever the terminal comes back, and at the end.
inline constexpr char PROGRAM_MODES_OFF[] = "\x1b[?1000l\x1b[?1002l\x1b[?1003l\x1b[?1005l"
                                            "\x1b[?1006l\x1b[?1015l\x1b[?1004l\x1b[?2004l"
                                            "\x1b[?1l\x1b>\x1b[4l\x1b[?6l\x1b[?5l\x1b[r";
// Asks where the cursor is: the terminal answers ESC [ row ; col R. Every terminal answers, so it
// also ends the answers to the questions asked before it.
inline constexpr char CURSOR_REPORT[] = "\x1b[6n";
// Asks whether the alternate screen is on: ESC [ ? 1049 ; 1 $ y when it is, 2 when not.
inline constexpr char ALT_SCREEN_REPORT[] = "\x1b[?1049$p";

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

} // namespace pc::esc
