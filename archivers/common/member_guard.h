// Member names from other formats' archives are outside input: a name decides where a file
// lands, so it must stay inside the destination, and the file must get a UTF-8 name that
// controls no terminal.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace archivers {

// The member's path below the destination, components joined by "/" (either slash separates
// them, as DOS and Unix archivers wrote them); nullopt for an absolute name, a drive, a ".."
// component or a name that is empty once "." components are dropped.
std::optional<std::string> member_path(std::string_view raw);

// One host name component as the file gets it, always UTF-8: kept when it is UTF-8 already;
// bytes that are no UTF-8 are read in the user's code page (dos/name_code_page.h) that DOS
// archivers stored; a control character becomes "_". The DOS view shows a name with a
// character code page 437 lacks under an alias.
std::string dos_showable(std::string_view component);

} // namespace archivers
