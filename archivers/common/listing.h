// The view switches' member listing, sorted by the stand-in (Info-ZIP cannot sort).
#pragma once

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

std::string listing(const std::string& archive_name, ZipDirectory dir, const ListingStyle& style);

} // namespace archivers
