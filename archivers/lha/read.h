// Reading an LZH archive with lhasa's own library, the code that the lhasa program extracts
// with: every header level, every method, the self-extracting programs and the other
// systems' headers it knows. Whether the reading reached the archive's end is told from the
// bytes after the last member: the end mark, nothing, or padding; anything else is a header
// that could not be read.
#pragma once

#include "archivers/common/unpack_program.h"

#include <string>

namespace lha {

archivers::Ending read(const std::string& archive, archivers::EntrySink& out);

} // namespace lha
