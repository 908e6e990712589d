#include "browser/archive_actions.h"

namespace browser {

// Each does nothing until the converter and ZIP2EXE can be started from here.
void MAKE_SFX(frame::Program&, Browser&) {}
void CONVERT_ONE(frame::Program&, Browser&) {}
void CONVERT_ALL(frame::Program&, Browser&) {}

} // namespace browser
