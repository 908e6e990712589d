// The sizes of the members whose local header does not hold them (written streamed, with a
// data descriptor, or with Zip64 sizes), taken from the central directory. The directory is
// read once, when the first such member is met, and only in archives that have one.
#pragma once

#include "lister/reader/archive_window.h"
#include "lister/reader/zip_records.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace lister {

struct DirectorySize {
    std::uint64_t local_at = 0;
    Sizes sizes;
    bool zip64 = false;
};

class DirectorySizes {
  public:
    explicit DirectorySizes(dos::BinaryFile& file) : window_(file) {}
    // The entry whose local header lies at `local_at`, or null; valid while this lives.
    const DirectorySize* of(std::uint64_t local_at);

  private:
    void load();

    ArchiveWindow window_; // its own, so that the walk's buffer stays where it is
    bool loaded_ = false;
    std::vector<DirectorySize> entries_; // by local header
    std::size_t next_ = 0;               // the entry after the one last asked for
};

} // namespace lister
