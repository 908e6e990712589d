// L: the zip lister on the highlighted file, and its hand-over back through the browser.
#pragma once

#include "browser/browser_state.h"
#include "frame/state/program.h"

namespace browser {

void LIST_ZIP(frame::Program& p, Browser& b);

} // namespace browser
