// The archive work started from the browser: a self-extracting file from the highlighted
// archive, and the conversion of one or all archives to ZIP.
#pragma once

#include "browser/browser_state.h"
#include "frame/state/program.h"

namespace browser {

void MAKE_SFX(frame::Program& p, Browser& b);    // Q
void CONVERT_ONE(frame::Program& p, Browser& b); // Z
void CONVERT_ALL(frame::Program& p, Browser& b); // F5, %

} // namespace browser
