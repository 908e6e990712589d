// The archive's central directory, found through its end record: where the first local header
// of a self-extracting program lies, and the sizes of members whose local header lacks them.
#pragma once

#include "lister/reader/archive_window.h"
#include "lister/reader/zip_records.h"

#include <cstdint>
#include <optional>

namespace lister {

struct CentralDirectory {
    std::uint64_t start = 0; // its first entry in the file
    std::uint64_t end = 0;   // just past its last entry
    // A stated local-header offset plus this is the header's place in the file (not 0 when
    // a stub was put before an archive without adjusting its offsets).
    std::uint64_t shift = 0;
    std::uint64_t entries = 0; // as the end record states it
};
std::optional<CentralDirectory> find_central_directory(ArchiveWindow& window);

struct CentralEntry {
    static constexpr std::size_t FIXED = 46; // bytes before the name
    std::uint16_t flags = 0;
    Sizes sizes;
    bool zip64 = false;         // its sizes came from the Zip64 extra field
    std::uint64_t local_at = 0; // its local header in the file
    std::uint64_t length = 0;   // of the whole entry
};
// The entry at `at`, if a central header starts there and fits in the file.
std::optional<CentralEntry> read_central_entry(ArchiveWindow& window, std::uint64_t at,
                                               std::uint64_t shift);

} // namespace lister
