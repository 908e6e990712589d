// Enter: the members handed back through the browser. Each is named as the archive stores
// it, which PKUNZIP then finds (the listing's cut fields would name no member): one blank
// before each of up to three, else " @" and a list file of them, one a line. A pick that
// would not stand on a command line as it is (a blank, a leading "-") goes through a list
// file too; one whose names carry an operator is refused.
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
