#pragma once

#include "frame/state/program.h"

namespace settings {

// The two setup windows, the settings record and the launcher batch file.
void SETUP(frame::Program& p);

} // namespace settings
