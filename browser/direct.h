// DIRECT: the file maintenance browser over the current directory of the current drive, with
// BROWSE_SPEC as its pattern. Hands the chosen files back in PICKED_FILES (EXCLUDE_SWITCH while
// EXCLUDE_PICK is set); an empty PICKED_FILES means nothing was chosen.
#pragma once

#include "frame/state/program.h"

namespace browser {

void DIRECT(frame::Program& p);

} // namespace browser
