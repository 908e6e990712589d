// nomarch names the files it writes after the stored names with their top bits taken off, so
// a DOS name's accented letters turn into other characters, "\xAF" into a "/", and two names
// into one. Each member is given to it alone, under a plain name, in an archive of its own,
// and the one file it makes becomes the member's data under the stored name (its letters in
// lower case, as nomarch writes them), which the delivery turns into its UTF-8 host name.
#pragma once

#include "archivers/common/unpack_program.h"

#include <string>

namespace pkunpak {

archivers::Ending read(const std::string& archive, archivers::EntrySink& out);

} // namespace pkunpak
