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
// The entry at `at`, if a central header starts there and fits in the file. Inline, and
// decoded into the caller's own record: a streamed archive's walk reads one per member, and
// a record handed back through memory would be copied at another width than it was written.
[[gnu::always_inline]] inline bool read_central_entry(ArchiveWindow& window, std::uint64_t at,
                                                      std::uint64_t shift, CentralEntry& entry) {
    const std::string_view head = window.bytes(at, CentralEntry::FIXED);
    if (head.size() < CentralEntry::FIXED || load_le32(head.data()) != sig::CENTRAL) return false;
    const char* p = head.data();
    const std::uint32_t packed = load_le32(p + 20);
    const std::uint32_t unpacked = load_le32(p + 24);
    const std::size_t name_length = load_le16(p + 28);
    const std::size_t extra_length = load_le16(p + 30);
    const std::uint32_t offset = load_le32(p + 42);
    entry.flags = load_le16(p + 8);
    entry.length = CentralEntry::FIXED + name_length + extra_length + load_le16(p + 32);
    entry.sizes.packed = packed;
    entry.sizes.unpacked = unpacked;
    entry.local_at = offset;
    entry.zip64 = false;
    if (packed == ZIP64_MARK || unpacked == ZIP64_MARK || offset == ZIP64_MARK) {
        // The Zip64 field holds, in this order, just the values marked in the header.
        const std::string_view field =
            zip64_field(window.bytes(at + CentralEntry::FIXED + name_length, extra_length))
                .value_or(std::string_view{});
        std::size_t next = 0;
        auto take = [&](std::uint64_t& value) {
            if (value != ZIP64_MARK || next + 8 > field.size()) return;
            value = le64(field, next);
            next += 8;
        };
        take(entry.sizes.unpacked);
        take(entry.sizes.packed);
        take(entry.local_at);
        entry.zip64 = next > 0;
    }
    entry.local_at += shift;
    return true;
}

} // namespace lister
