// Delivering what a reader left in the staging directory into the destination, entry by entry
// in archive order: each name as the DOS view can show it, each file renamed into place with
// its stored permissions and time, and every entry in the member list under the path it got.
// Nothing is merged or dropped: a repeated name, a name that the mapping made the same as
// another, or one taken in the destination by a directory or a link, is kept under a free
// DOS-style name (README~1.TXT) with a note; links and devices are left out with a note.
#pragma once

#include "archivers/common/member_list.h"
#include "archivers/common/unpack_program.h"

#include <string>
#include <vector>

namespace archivers {

struct Delivered {
    MemberList list;
    bool changed = false; // something was left out or kept under another name
    bool lost = false;    // a file was not written whole
};

Delivered deliver(const Unpacker& tool, const std::vector<Entry>& entries,
                  const std::string& staging, const std::string& destination);

} // namespace archivers
