// Moving the highlight bar over the list; each movement sets LIST_DIR and keeps
// LIST_CUR = LIST_TOP + LIST_ROW - 1. At the ends of the list they do nothing.
#pragma once

#include "browser/browser_state.h"
#include "frame/state/program.h"

namespace browser {

void MOVE_DOWN(frame::Program& p, Browser& b);
void MOVE_UP(frame::Program& p, Browser& b);
void PAGE_DOWN(frame::Program& p, Browser& b);
void PAGE_UP(frame::Program& p, Browser& b);
void MOVE_HOME(frame::Program& p, Browser& b);
void MOVE_END(frame::Program& p, Browser& b);
// Space: tags or untags the highlighted file and moves on in the direction of the last
// movement, turning back at either end of the list.
void TAG_ONE(frame::Program& p, Browser& b);
// "Jump to...": the first entry from the window's first row on whose name (and extension)
// begin with the typed text.
void JUMP(frame::Program& p, Browser& b);

} // namespace browser
