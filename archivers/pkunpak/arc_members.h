// The member names of an ARC archive, read from its headers: a marker byte 0x1A, the method,
// a 13-byte name, the packed size (and more fields) before each member's data.
#pragma once

#include "archivers/common/unpack_program.h"

namespace pkunpak {

std::optional<std::vector<archivers::MemberInfo>> arc_members(const std::string& archive);

} // namespace pkunpak
