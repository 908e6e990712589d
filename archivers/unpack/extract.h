// Extraction with the general archive library, written by this program itself: directories
// and plain files only, each under its checked member path; a hard link becomes a copy of the
// file it names; symbolic links and devices are left out with a note.
#pragma once

#include <string>

namespace unpack {

int extract(const std::string& archive, const std::string& directory);

} // namespace unpack
