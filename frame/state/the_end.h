// The end of the run: every subsystem may call it (the option menus on Esc and F2, the zip menu
// after a run, the main menu when the program ends).
#pragma once

#include "frame/state/program.h"

namespace frame {

// CUR_OPTION while the program is ending through the main menu.
constexpr std::uint8_t LEAVING_PROGRAM = 99;

// Deletes the run's list files; with CUR_OPTION 99 also saves the run-time settings and
// returns to the start directory.
void THEEND(Program& p);

} // namespace frame
