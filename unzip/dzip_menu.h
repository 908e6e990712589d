#pragma once

#include "frame/state/program.h"

namespace unzip {

// The unzip option menu: builds and runs a PKUNZIP command.
void DZIP_MENU(frame::Program& p);

} // namespace unzip
