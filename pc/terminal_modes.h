// The terminal modes the program sets and undoes, as byte strings built from the terminal's
// own capabilities, so that a signal handler can write them without building anything.
#pragma once

#include "pc/terminal_caps.h"

#include <string>

namespace pc {

struct TerminalModes {
    // Alternate screen, keypad transmit, bracketed paste, keyboard modes (kitty's protocol
    // level 1 with the question whether it took, modifyOtherKeys level 1), autowrap off, cursor
    // hidden: as far as the terminal has each.
    std::string enter;
    // Undoes all of enter and every mode a child may have left set: the terminal as the
    // shell had it (cleared, where it has no alternate screen to leave).
    std::string leave;
    // Around a child process: it gets plain keys, autowrap and a cursor, on the same screen,
    // so that its output stays visible after it ends; coming back undoes the modes it may
    // have set and sets the program's own again (the screen apart: see alt_screen).
    std::string to_child;
    std::string from_child;
    // Back to the alternate screen, for when a child has left it.
    std::string alt_screen;
    // Sent before leave and to_child once the program has changed the cursor's shape.
    std::string cursor_reset;
};

TerminalModes terminal_modes(const TerminalCaps& caps);

} // namespace pc
