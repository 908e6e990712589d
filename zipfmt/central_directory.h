// Where an archive's central directory lies, found through its end record (and the Zip64
// end record its locator names), as every reader of the archive finds it: robust to a stub or
// other bytes put in front of the archive without adjusting its offsets, and to an end record
// that states the directory's size wrongly.
#pragma once

#include "zipfmt/byte_source.h"

#include <cstdint>
#include <optional>

namespace zipfmt {

struct CentralDirectory {
    std::uint64_t start = 0; // its first entry in the file
    // The record that follows it (the Zip64 or the plain end record): no entry lies past it.
    std::uint64_t end = 0;
    // A stated local-header offset plus this (modulo 2^64) is the header's place in the file:
    // not 0 when bytes were put before an archive without adjusting its offsets.
    std::uint64_t shift = 0;
    std::uint64_t entries = 0;    // as the end record (or the Zip64 end record) states it
    std::uint64_t end_record = 0; // the plain end record, its comment right after it
};
// `archive_start` is where the archive's own records begin, when the caller knows it (behind
// a stub): a streamed archive that states no directory offset counts its offsets from there.
std::optional<CentralDirectory> find_central_directory(ByteSource& bytes,
                                                       std::uint64_t archive_start = 0);

// The archive comment that follows the end record at `end_record`, cut to the bytes there.
std::string_view archive_comment(ByteSource& bytes, std::uint64_t end_record);

} // namespace zipfmt
