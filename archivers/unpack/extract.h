// Reading with the general archive library: each entry as the library gives it, the data of
// plain files written by this program itself; links (symbolic and hard) and devices are
// named, never made.
#pragma once

#include "archivers/common/unpack_program.h"

#include <string>

namespace unpack {

archivers::Ending read(const std::string& archive, archivers::EntrySink& out);

} // namespace unpack
