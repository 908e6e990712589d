// Enter: the members handed back through the browser. Each is named as PKUNZIP then finds it
// (the listing's cut fields would name no member): as the archive stores it, or by its code
// page 437 form where the stored bytes are UTF-8 or another code page; one blank before each
// of up to three, else " @" and a list file of them, one a line. A pick that would not stand
// on a command line as it is (a blank, a leading "-", a name the code page cannot write) goes
// through a list file too; one whose names carry an operator is refused.
#pragma once

#include "frame/state/program.h"
#include "lister/listing.h"

#include <optional>
#include <string>

namespace lister {

// The pick, or nullopt after the message window (refused) or the error window (no list
// file could be written).
std::optional<std::string> make_pick(frame::Program& p, Listing& l);

} // namespace lister
