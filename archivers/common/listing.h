// The view switches' member listing, sorted by the stand-in (Info-ZIP cannot sort).
#pragma once

#include "archivers/common/member_sort.h"
#include "zipfmt/zip_directory.h"

#include <string>

namespace archivers {

struct ListingStyle {
    bool brief = false;
    bool comments = false;
    SortKey sort = SortKey::Original;
    bool reverse = false;
};

// Sort letters and r (reverse), c (comments, where the program has no CRC sort).
ListingStyle listing_style(const std::string& modifiers, bool c_is_crc);

// The listing of these members.
std::string listing(const std::string& archive_name, zipfmt::ZipDirectory dir,
                    const ListingStyle& style);

// The listing of the whole archive, written to standard output as it is made, in memory that
// does not grow with the archive beyond what a sort needs: in the archive's order each member
// is listed as the central directory is read; sorted, the members are kept in one compact
// table (listed_members.h). False when the file is not a readable ZIP archive; members read
// before the damage was found may have been listed.
bool print_listing(const std::string& archive_name, const std::string& archive,
                   const ListingStyle& style);

} // namespace archivers
