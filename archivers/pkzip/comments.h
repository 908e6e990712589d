// Member comments asked for at the keyboard (-c every member, -C the members of this run),
// written into the archive with zipnote.
#pragma once

#include "archivers/common/file_specs.h"

#include <string>
#include <vector>

namespace pkzip {

void edit_member_comments(const std::string& archive,
                          const std::vector<archivers::PickedFile>& added, bool all_members);

} // namespace pkzip
