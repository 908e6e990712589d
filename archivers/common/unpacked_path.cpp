/*
 * Strips leading roots, drives and "./" from a stored name, then leaves the rest to member_path().
 */
#include "archivers/common/unpacked_path.h"

#include "archivers/common/member_guard.h"

namespace archivers {

std::optional<std::string> unpacked_path(std::string_view raw) {
    // Prefixes can be stacked: "C:\.\A" loses "C:", "\" and ".\" in turn, leaving "A".
    for (;;) {
        if (!raw.empty() && (raw.front() == '/' || raw.front() == '\\'))
            raw.remove_prefix(1);
        else if (raw.size() >= 2 && raw[0] == '.' && (raw[1] == '/' || raw[1] == '\\'))
            raw.remove_prefix(2);
        else if (raw.size() >= 2 && raw[1] == ':')
            raw.remove_prefix(2);
        else
            break;
    }
    if (raw.find_first_not_of("./\\") == std::string_view::npos &&
        raw.find("..") == std::string_view::npos)
        return "";
    return member_path(raw);
}

} // namespace archivers
