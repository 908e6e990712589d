#include "browser/list_action.h"

namespace browser {

// Does nothing until the lister can be started from here.
void LIST_ZIP(frame::Program&, Browser&) {}

} // namespace browser
