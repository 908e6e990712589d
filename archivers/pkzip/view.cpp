#include "archivers/common/listing.h"
#include "archivers/common/spawn.h"
#include "archivers/pkzip/pkzip.h"

#include <cstdio>

namespace pkzip {

int view(const archivers::CommandTail& t, const std::string& archive_name,
         const std::string& archive) {
    const std::string modifiers = archivers::find_switch(t, 'v').value_or("");
    if (modifiers.find('t') != std::string::npos) {
        // The technical listing is zipinfo's; it lists in the archive's own order.
        return archivers::run({{"zipinfo", "-v", archive}}).status;
    }
    const auto dir = archivers::read_zip_directory(archive);
    if (!dir) {
        std::printf("PKZIP: %s is not a ZIP archive\n", archive_name.c_str());
        return 3;
    }
    std::fputs(
        archivers::listing(archive_name, *dir, archivers::listing_style(modifiers, false)).c_str(),
        stdout);
    return 0;
}

} // namespace pkzip
