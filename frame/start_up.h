// Start-up, the main menu and the end of the run.
#pragma once

#include "frame/program.h"

namespace frame {

// CUR_OPTION while the program is ending through the main menu.
constexpr std::uint8_t LEAVING_PROGRAM = 99;

void INIT(Program& p);
void PRODX(Program& p);
void MMENU(Program& p);
// Deletes the run's list files; with CUR_OPTION 99 also saves the run-time settings and
// returns to the start directory.
void THEEND(Program& p);

} // namespace frame
