// The sizes of the members whose local header does not hold them (written streamed, with a
// data descriptor, or with Zip64 sizes), taken from the central directory, which is found
// when the first such member is met and only in archives that have one. The walk asks in
// archive order, so the directory is read entry by entry alongside it; only a directory in
// another order is read whole into an index.
#pragma once

#include "lister/reader/archive_window.h"
#include "lister/reader/central_directory.h"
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
    // The entry whose local header lies at `local_at`, or nullptr; valid until the next call.
    const DirectorySize* of(std::uint64_t local_at) {
        if (in_order_ && read_next(last_) && last_.local_at == local_at) return &last_;
        return look_up(local_at);
    }

  private:
    const DirectorySize* look_up(std::uint64_t local_at);
    bool read_next(DirectorySize& into) {
        if (next_at_ >= directory_->end) return false;
        const auto entry = read_central_entry(window_, next_at_, directory_->shift);
        if (!entry) return false;
        next_at_ += entry->length;
        into = {entry->local_at, entry->sizes, entry->zip64};
        return true;
    }
    void load_index();

    ArchiveWindow window_; // its own, so that the walk's buffer stays where it is
    bool found_ = false;
    bool in_order_ = false; // the directory is found and the walk has asked in its order
    std::optional<CentralDirectory> directory_;
    std::uint64_t next_at_ = 0;        // the entry the walk will most likely ask for next
    DirectorySize last_;               // the entry read last, while the order holds
    std::vector<DirectorySize> index_; // by local header, once the order did not hold
    bool indexed_ = false;
};

} // namespace lister
