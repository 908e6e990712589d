// Members whose host name PKUNZIP chooses itself. unzip names a file by the host that wrote
// the archive (code page bytes from DOS turned into another code page, a UTF-8 name mangled),
// and it finds a named member by that same reading, so a member whose stored name is more
// than plain ASCII is copied alone into an archive of its own, extracted from there into a
// private directory, and the one file that makes is renamed onto the member's UTF-8 name.
#pragma once

#include "archivers/common/spawn.h"
#include "archivers/pkunzip/pkunzip.h"

#include <string>
#include <vector>

namespace pkunzip {

// unzip given the member alone (the copy's path last in argv) from `cwd`; -1 when the member
// could not be copied out of the archive.
archivers::Outcome run_on_copy(const Request& r, const archivers::Member& m,
                               std::vector<std::string> argv, const std::string& cwd, bool capture);

// Extracts the members under their host names, with the overwrite rules of the switches.
int extract_named_here(const Request& r, const std::vector<archivers::Member>& members);

} // namespace pkunzip
