// Start-up and the main menu.
#pragma once

#include "frame/state/program.h"

namespace frame {

void INIT(Program& p);
void PRODX(Program& p);
void MMENU(Program& p);

} // namespace frame
