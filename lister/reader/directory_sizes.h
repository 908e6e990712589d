// The sizes of the members whose local header does not hold them (written streamed, with a
// data descriptor, or with Zip64 sizes), taken from the central directory, which is found
// when the first such member is met and only in archives that have one. The walk asks in
// archive order, so the directory is read entry by entry alongside it; only a directory in
// another order is read whole into an index.
#pragma once

#include "lister/reader/archive_window.h"
#include "zipfmt/central_directory.h"
#include "zipfmt/zip_records.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace lister {

struct DirectorySize {
    std::uint64_t local_at = 0;
    zipfmt::Sizes sizes;
    bool zip64 = false;
};

class DirectorySizes {
  public:
    // `archive_start`: where the archive's records begin (past a stub).
    DirectorySizes(dos::BinaryFile& file, std::uint64_t archive_start)
        : window_(file), archive_start_(archive_start) {}
    // The sizes of the entry whose local header lies at `local_at`, and whether they came
    // from its Zip64 field; false, leaving both as they were, when there is none. Inline and
    // written field by field into the caller's values: the walk of a streamed archive asks
    // once per member, and a record handed back whole is copied at another width than it was
    // written, which stalls the read.
    [[gnu::always_inline]] bool of(std::uint64_t local_at, zipfmt::Sizes& sizes, bool& zip64) {
        if (!found_) find();
        if (in_order_) {
            zipfmt::CentralEntry entry;
            if (next_at_ < directory_->end &&
                zipfmt::read_central_entry(window_, next_at_, directory_->shift, entry)) {
                next_at_ += entry.length;
                if (entry.local_at == local_at) {
                    sizes.packed = entry.sizes.packed;
                    sizes.unpacked = entry.sizes.unpacked;
                    zip64 = entry.zip64;
                    return true;
                }
            }
        }
        if (!directory_) return false;
        const DirectorySize* found = look_up(local_at);
        if (!found) return false;
        sizes.packed = found->sizes.packed;
        sizes.unpacked = found->sizes.unpacked;
        zip64 = found->zip64;
        return true;
    }

  private:
    void find();
    const DirectorySize* look_up(std::uint64_t local_at);

    ArchiveWindow window_; // its own, so that the walk's buffer stays where it is
    std::uint64_t archive_start_;
    bool found_ = false;
    bool in_order_ = false; // the directory is found and the walk has asked in its order
    std::optional<zipfmt::CentralDirectory> directory_;
    std::uint64_t next_at_ = 0;        // the entry the walk will most likely ask for next
    std::vector<DirectorySize> index_; // by local header, once the order did not hold
    bool indexed_ = false;
};

} // namespace lister
