#include "archivers/zip2exe/moved_offsets.h"

#include "zipfmt/byte_source.h"
#include "zipfmt/central_directory.h"
#include "zipfmt/zip_bytes.h"
#include "zipfmt/zip_records.h"

#include <unistd.h>

namespace zip2exe {
namespace {

using zipfmt::le16;
using zipfmt::le32;
using zipfmt::le64;

constexpr std::uint64_t ZIP64_END_CD_OFFSET = 48;
constexpr std::uint64_t LOCATOR_SIZE = 20;
constexpr std::uint64_t LOCATOR_ZIP64_END = 8;
constexpr std::uint64_t END_CD_OFFSET = 16;

void put(std::string& r, std::uint64_t at, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) r[at + i] = static_cast<char>(v >> (8 * i) & 0xFF);
}

// Adds `delta` to the 32-bit offset at `at` unless it says "see the Zip64 field"; false when
// the sum no longer fits.
bool move32(std::string& r, std::uint64_t at, std::uint64_t delta) {
    const std::uint64_t v = le32(r, at);
    if (v == zipfmt::ZIP64_MARK) return true;
    if (v + delta >= zipfmt::ZIP64_MARK) return false;
    put(r, at, v + delta, 4);
    return true;
}

} // namespace

Moved move_offsets(int fd, std::uint64_t base, const std::string& archive) {
    zipfmt::HostFileBytes source(archive);
    const auto cd = zipfmt::find_central_directory(source);
    if (!cd || cd->end < cd->start) return Moved::NotZip;
    // A stated offset plus `shift` is its place in the archive; behind the stub, `base` on.
    const std::uint64_t delta = base + cd->shift;
    // The central directory and the end records, changed in memory and written back whole.
    std::string r(source.size() - cd->start, '\0');
    if (!zipfmt::read_exactly(fd, base + cd->start, r.size(), r.data())) return Moved::NotZip;
    const std::uint64_t size = cd->end - cd->start;
    std::uint64_t at = 0;
    for (std::uint64_t i = 0; i < cd->entries; ++i) {
        namespace central = zipfmt::central;
        if (at + central::FIXED > size || le32(r, at) != zipfmt::sig::CENTRAL) return Moved::NotZip;
        const std::uint64_t name_len = le16(r, at + central::NAME_LENGTH);
        const std::uint64_t extra_len = le16(r, at + central::EXTRA_LENGTH);
        const std::uint64_t whole =
            central::FIXED + name_len + extra_len + le16(r, at + central::COMMENT_LENGTH);
        if (at + whole > size) return Moved::NotZip;
        if (le32(r, at + central::OFFSET) == zipfmt::ZIP64_MARK) {
            // The Zip64 field holds, in this order, just the values marked in the header.
            const std::uint64_t extra_at = at + central::FIXED + name_len;
            const auto field = zipfmt::zip64_field(std::string_view(r).substr(extra_at, extra_len));
            const std::uint64_t skip =
                (le32(r, at + central::UNPACKED) == zipfmt::ZIP64_MARK ? 8 : 0) +
                (le32(r, at + central::PACKED) == zipfmt::ZIP64_MARK ? 8 : 0);
            if (!field || field->size() < skip + 8) return Moved::NotZip;
            const std::uint64_t offset_at =
                static_cast<std::uint64_t>(field->data() - r.data()) + skip;
            put(r, offset_at, le64(r, offset_at) + delta, 8);
        } else if (!move32(r, at + central::OFFSET, delta)) {
            return Moved::TooWide;
        }
        at += whole;
    }
    const bool zip64 = cd->end != cd->end_record;
    if (zip64) {
        put(r, size + ZIP64_END_CD_OFFSET, base + cd->start, 8);
        put(r, cd->end_record - LOCATOR_SIZE - cd->start + LOCATOR_ZIP64_END, base + cd->end, 8);
    }
    // Past what the end record's field holds, a Zip64 archive states "see the Zip64 record".
    if (const std::uint64_t field = cd->end_record - cd->start + END_CD_OFFSET;
        !move32(r, field, delta)) {
        if (!zip64) return Moved::TooWide;
        put(r, field, zipfmt::ZIP64_MARK, 4);
    }
    const ssize_t wrote = ::pwrite(fd, r.data(), r.size(), static_cast<off_t>(base + cd->start));
    return wrote == static_cast<ssize_t>(r.size()) ? Moved::Done : Moved::WriteFailed;
}

} // namespace zip2exe
