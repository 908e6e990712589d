// What the terminal can do, found once at start from its terminfo entry and the environment.
// Every difference between terminals that the output and the keyboard care about is one of
// these; a string the terminal lacks is empty and never sent.
#pragma once

#include "pc/key_decoder.h"
#include "pc/terminfo.h"

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace pc {

enum class Palette {
    TRUECOLOR, // the exact VGA colours
    NEAREST_256,
    ANSI_16, // the eight colours and their bright forms
};

struct TerminalCaps {
    std::string term = "xterm-256color"; // TERM, as a refusal names it
    bool described = true;               // terminfo has an entry for it
    bool addressable = true;             // moves the cursor with the ANSI sequence (cup)
    bool column_moves = true;            // moves along a row with CSI n G (hpa)
    Palette palette = Palette::ANSI_16;
    // Bold, underline and reverse instead of colours, as on a PC's monochrome adapter: NO_COLOR,
    // or a terminal without colours.
    bool monochrome = false;
    bool utf8 = true;             // else an ASCII face of the code page
    bool blink_as_bright = false; // the blink bit gives a bright background instead
    bool keyboard_modes = true;   // kitty's keyboard protocol and xterm's modifyOtherKeys
    bool linux_console = false;   // TIOCLINUX reports the modifiers (Ctrl-Enter)
    // The terminal's own strings, xterm's by default.
    std::string alt_screen_on = "\x1b[?1049h";
    std::string alt_screen_off = "\x1b[?1049l";
    std::string clear_screen = "\x1b[H\x1b[2J"; // leaving a terminal without an alternate screen
    std::string keypad_on = "\x1b[?1h\x1b=";
    std::string keypad_off = "\x1b[?1l\x1b>";
    std::string paste_on = "\x1b[?2004h";
    std::string paste_off = "\x1b[?2004l";
    std::string autowrap_off = "\x1b[?7l";
    std::string autowrap_on = "\x1b[?7h";
    std::string cursor_hide = "\x1b[?25l";
    std::string cursor_show = "\x1b[?25h";
    // The cursor shapes for insert and overwrite (Ss 1 and 3) and the terminal's own reset (Se);
    // all empty where the terminal cannot both set and reset the shape.
    std::string block_cursor = "\x1b[1 q";
    std::string underline_cursor = "\x1b[3 q";
    std::string cursor_reset = "\x1b[2 q";
    // Whether sending the alternate screen's string while it is on keeps what it shows, so that
    // it can be sent after every child where the terminal cannot say whether the child left it
    // (tmux; st, for one, clears it).
    bool alt_screen_kept = false;
    // How long a lone Esc waits for the rest of a sequence (ESCDELAY).
    std::chrono::milliseconds esc_wait{100};
    KeyTable keys;

    bool cursor_shapes() const { return !cursor_reset.empty(); }
};

// Looks up an environment variable: nullptr when unset.
using Environment = std::function<const char*(const char*)>;

// From the terminal's terminfo entry and TERM, COLORTERM, NO_COLOR, ESCDELAY, the locale (LC_ALL,
// LC_CTYPE, LANG) and the program's own settings: QIX_PALETTE (truecolor, 256 or 16) and
// QIX_BLINK (bright: a bright background for the blink bit).
TerminalCaps detect_caps(const Environment& env, const Terminfo& info);
// With the entry TERM names.
TerminalCaps detect_caps(const Environment& env);

// The characters of the bytes 0x80-0xFF in an 8-bit character set such as ISO-8859-1 (iconv's
// names); nothing for UTF-8, ASCII or a set iconv does not know.
std::optional<std::array<char32_t, 128>> eight_bit_charset(const std::string& codeset);

} // namespace pc
