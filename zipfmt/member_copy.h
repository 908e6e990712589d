// One member of an archive copied alone into an archive of its own, under a plain name: unzip
// then extracts exactly that member (with its own decryption, checks, time and modes), however
// it would have read the member's stored name.
#pragma once

#include "zipfmt/zip_directory.h"

#include <string>

namespace archivers {

// The member's local header and data (and its data descriptor), a central directory entry and
// an end record, written as a new file `to`; false when the member's bytes are not where the
// central directory says, or the copy could not be written (then no file is left).
bool copy_member(const std::string& archive, const Member& m, const std::string& plain_name,
                 const std::string& to);

} // namespace archivers
