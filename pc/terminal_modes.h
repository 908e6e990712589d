// The terminal modes the program sets and undoes, as byte strings, so that a signal handler can
// write them without building anything.
#pragma once

#include "pc/terminal_caps.h"

#include <string>

namespace pc {

struct TerminalModes {
    // The title kept, alternate screen, keyboard modes (kitty's protocol level 1,
    // modifyOtherKeys level 1), autowrap off, cursor hidden.
    std::string enter;
    // Undoes all of enter and every mode a child may have left set: the terminal as the
    // shell had it.
    std::string leave;
    // Around a child process: it gets plain keys, autowrap and a cursor, on the same screen,
    // so that its output stays visible after it ends; coming back undoes the modes it may
    // have set.
    std::string to_child;
    std::string from_child;
};

TerminalModes terminal_modes(const TerminalCaps& caps);

} // namespace pc
