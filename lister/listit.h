// LISTIT: the archive named in PICKED_FILES listed, a member picked (Enter: PICKED_FILES holds
// the pick and FROM_LISTER is 1), tried out (R, V), or nothing (Esc: PICKED_FILES blank).
// When the archive cannot be opened or holds no member, the error or message window says so
// and PICKED_FILES keeps the archive's name.
#pragma once

#include "frame/state/program.h"

namespace lister {

void LISTIT(frame::Program& p);

} // namespace lister
