// The command bar ("/", Left, Right) and its drop-downs: every item places its command's key
// in the keyboard buffer, so the key loop runs it next as if it had been typed.
#pragma once

#include "browser/browser_state.h"
#include "frame/state/program.h"

namespace browser {

void COMMAND_BAR(frame::Program& p, Browser& b);

} // namespace browser
