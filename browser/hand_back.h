// Enter: the chosen files handed back to the caller, and the browser left. For the option
// menus and the file dialogs PICKED_FILES gets full names; for the exclude dialog
// EXCLUDE_SWITCH gets names without directory. Four or more files, or names that do not fit
// the 120 characters whole, travel in a list file.
#pragma once

#include "browser/browser_state.h"
#include "frame/state/program.h"

namespace browser {

void HAND_BACK(frame::Program& p, Browser& b);

} // namespace browser
