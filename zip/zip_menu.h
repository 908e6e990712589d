#pragma once

#include "frame/state/program.h"

namespace zip {

// The zip option menu: builds and runs a PKZIP command.
void ZIP_MENU(frame::Program& p);

} // namespace zip
