#include "lister/reader/central_directory.h"

namespace lister {

namespace {

constexpr std::size_t END_SIZE = 22;
constexpr std::size_t LOCATOR_SIZE = 20;
constexpr std::size_t ZIP64_END_SIZE = 56;
constexpr std::size_t LONGEST_COMMENT = 0xFFFF;

bool signature_at(ArchiveWindow& window, std::uint64_t at, std::uint32_t signature) {
    return le32(window.bytes(at, 4), 0) == signature;
}

// The end record lies within the last 22 + 65535 bytes: the last signature found there.
std::optional<std::uint64_t> find_end_record(ArchiveWindow& window) {
    if (window.size() < END_SIZE) return std::nullopt;
    const std::uint64_t lowest =
        window.size() > END_SIZE + LONGEST_COMMENT ? window.size() - END_SIZE - LONGEST_COMMENT : 0;
    const std::string_view tail = window.bytes(lowest, window.size() - lowest);
    for (std::size_t at = tail.size() - END_SIZE + 1; at-- > 0;)
        if (le32(tail, at) == sig::END) return lowest + at;
    return std::nullopt;
}

struct DirectoryPlace {
    std::uint64_t entries = 0;
    std::uint64_t size = 0;
    std::uint64_t stated = 0;      // the offset the end record states
    std::uint64_t followed_by = 0; // the record right after the directory
};

// A Zip64 end record, named by the locator just before the end record, replaces its values.
DirectoryPlace directory_place(ArchiveWindow& window, std::uint64_t end_at) {
    const std::string_view end = window.bytes(end_at, END_SIZE);
    DirectoryPlace place{le16(end, 10), le32(end, 12), le32(end, 16), end_at};
    if (end_at < LOCATOR_SIZE) return place;
    const std::uint64_t locator_at = end_at - LOCATOR_SIZE;
    const std::string_view locator = window.bytes(locator_at, LOCATOR_SIZE);
    if (le32(locator, 0) != sig::ZIP64_LOCATOR) return place;
    std::uint64_t zip64_at = le64(locator, 8);
    if (!signature_at(window, zip64_at, sig::ZIP64_END)) {
        if (locator_at < ZIP64_END_SIZE) return place;
        zip64_at = locator_at - ZIP64_END_SIZE;
        if (!signature_at(window, zip64_at, sig::ZIP64_END)) return place;
    }
    const std::string_view zip64 = window.bytes(zip64_at, ZIP64_END_SIZE);
    return {le64(zip64, 32), le64(zip64, 40), le64(zip64, 48), zip64_at};
}

} // namespace

std::optional<CentralDirectory> find_central_directory(ArchiveWindow& window) {
    const auto end_at = find_end_record(window);
    if (!end_at) return std::nullopt;
    const DirectoryPlace place = directory_place(window, *end_at);
    if (place.size > place.followed_by) return std::nullopt;
    const std::uint64_t found = place.followed_by - place.size;
    // A streamed archive with Zip64 members may state no offset at all (the mark without a
    // Zip64 end record); its offsets count from the start of the file then.
    const std::uint64_t stated = place.stated == ZIP64_MARK ? found : place.stated;
    if (place.size == 0) return CentralDirectory{found, found, found - stated, 0};
    // Where the end record says, or else counted back from the end record.
    for (const std::uint64_t start : {stated, found})
        if (start <= found && signature_at(window, start, sig::CENTRAL))
            return CentralDirectory{start, start + place.size, start - stated, place.entries};
    return std::nullopt;
}

} // namespace lister
