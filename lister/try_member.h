// R and V: a member tried out. It is extracted with PKUNZIP into a fresh directory of the
// try's own inside the temporary directory, run there with the parameters typed (R) or shown
// with the viewer (V), and the directory removed with it again. A member whose name would
// change what a command line does is refused with the message window; no file that was in
// the temporary directory before is ever replaced or deleted.
#pragma once

#include "frame/state/program.h"
#include "frame/ui/list_view.h"
#include "lister/listing.h"

namespace lister {

void RUN_MEMBER(frame::Program& p, Listing& l, ui::ListView& list);
void VIEW_MEMBER(frame::Program& p, Listing& l);

} // namespace lister
