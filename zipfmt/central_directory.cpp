#include "zipfmt/central_directory.h"

#include "zipfmt/zip_records.h"

namespace zipfmt {

namespace {

constexpr std::size_t END_SIZE = 22;
constexpr std::size_t LOCATOR_SIZE = 20;
constexpr std::size_t ZIP64_END_SIZE = 56;
constexpr std::size_t LONGEST_COMMENT = 0xFFFF;

bool signature_at(ByteSource& bytes, std::uint64_t at, std::uint32_t signature) {
    return le32(bytes.bytes(at, 4), 0) == signature;
}

// The end record lies within the last 22 + 65535 bytes: the last signature found there.
std::optional<std::uint64_t> find_end_record(ByteSource& bytes) {
    if (bytes.size() < END_SIZE) return std::nullopt;
    const std::uint64_t lowest =
        bytes.size() > END_SIZE + LONGEST_COMMENT ? bytes.size() - END_SIZE - LONGEST_COMMENT : 0;
    const std::string_view tail = bytes.bytes(lowest, bytes.size() - lowest);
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
// It is looked for where the locator says, then right before the locator (where bytes put in
// front of the archive moved it); where neither holds one, the end record's own values stand.
DirectoryPlace directory_place(ByteSource& bytes, std::uint64_t end_at) {
    const std::string_view end = bytes.bytes(end_at, END_SIZE);
    const DirectoryPlace place{le16(end, 10), le32(end, 12), le32(end, 16), end_at};
    if (end_at < LOCATOR_SIZE) return place;
    const std::uint64_t locator_at = end_at - LOCATOR_SIZE;
    const std::string_view locator = bytes.bytes(locator_at, LOCATOR_SIZE);
    if (le32(locator, 0) != sig::ZIP64_LOCATOR) return place;
    // Unsigned: a place before the start of the file is far past the locator.
    for (const std::uint64_t at : {le64(locator, 8), locator_at - ZIP64_END_SIZE}) {
        if (at > locator_at || locator_at - at < ZIP64_END_SIZE ||
            !signature_at(bytes, at, sig::ZIP64_END))
            continue;
        const std::string_view zip64 = bytes.bytes(at, ZIP64_END_SIZE);
        return {le64(zip64, 32), le64(zip64, 40), le64(zip64, 48), at};
    }
    return place;
}

} // namespace

std::optional<CentralDirectory> find_central_directory(ByteSource& bytes,
                                                       std::uint64_t archive_start) {
    const auto end_at = find_end_record(bytes);
    if (!end_at) return std::nullopt;
    const DirectoryPlace place = directory_place(bytes, *end_at);
    // Counted back from the record after it, when the stated size fits before that.
    const bool fits = place.size <= place.followed_by;
    const std::uint64_t found = place.followed_by - place.size;
    // A streamed archive with Zip64 members may state no offset at all (the mark without a
    // Zip64 end record); its offsets count from the start of the archive then.
    if (place.stated == ZIP64_MARK && (!fits || found < archive_start)) return std::nullopt;
    const std::uint64_t stated = place.stated == ZIP64_MARK ? found - archive_start : place.stated;
    if (place.size == 0)
        return CentralDirectory{found, place.followed_by, found - stated, 0, *end_at};
    // Where the end record says (a wrong size does not move it), or else counted back (bytes
    // put in front of the archive did).
    for (const std::uint64_t start : {stated, found})
        if ((start == stated || fits) && start < place.followed_by &&
            signature_at(bytes, start, sig::CENTRAL))
            return CentralDirectory{start, place.followed_by, start - stated, place.entries,
                                    *end_at};
    return std::nullopt;
}

std::string_view archive_comment(ByteSource& bytes, std::uint64_t end_record) {
    const std::size_t length = le16(bytes.bytes(end_record, END_SIZE), 20);
    return bytes.bytes(end_record + END_SIZE, length);
}

} // namespace zipfmt
