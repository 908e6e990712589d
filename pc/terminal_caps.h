// What the terminal can do, found once at start from the environment. Every difference between
// terminals that the output and the keyboard care about is one of these flags.
#pragma once

#include <functional>

namespace pc {

enum class Palette {
    TRUECOLOR, // the exact VGA colours
    NEAREST_256,
    ANSI_16, // the eight colours and their bright forms
};

struct TerminalCaps {
    Palette palette = Palette::ANSI_16;
    bool utf8 = true;             // else an ASCII face of the code page
    bool blink_as_bright = false; // the blink bit gives a bright background instead
    bool keyboard_modes = true;   // kitty's keyboard protocol and xterm's modifyOtherKeys
    bool cursor_shapes = true;    // DECSCUSR, for the insert-mode cursor
    bool linux_console = false;   // TIOCLINUX reports the modifiers (Ctrl-Enter)
};

// Looks up an environment variable: nullptr when unset.
using Environment = std::function<const char*(const char*)>;

// TERM, COLORTERM, the locale (LC_ALL, LC_CTYPE, LANG) and the program's own settings:
// QIX_PALETTE (truecolor, 256 or 16) and QIX_BLINK (bright: a bright background for the blink bit).
TerminalCaps detect_caps(const Environment& env);

} // namespace pc
