// A ZIP archive written behind a stub keeps its records where they were, each moved on by the
// stub's length: only the offsets the central directory and the end records state change, and
// they are rewritten where they lie, without copying the archive again.
#pragma once

#include <cstdint>
#include <string>

namespace zip2exe {

enum class Moved {
    Done,
    NotZip,  // no end record, or a central directory that does not add up
    TooWide, // an offset would pass what its field holds: the records must grow
    WriteFailed,
};

// The copy of `archive` at `base` in the open file `fd` (read and write) gets the offsets it
// would have had if it had been written there.
Moved move_offsets(int fd, std::uint64_t base, const std::string& archive);

} // namespace zip2exe
