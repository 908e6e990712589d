/*
 * Locates the central directory once, on first need, and answers requests that break its order
 * from an index sorted by local header place.
 */
#include "lister/reader/directory_sizes.h"

#include <algorithm>

namespace lister {

void DirectorySizes::find() {
    // Set before the search, so a failed one is not repeated for every member.
    found_ = true;
    directory_ = zipfmt::find_central_directory(window_, archive_start_);
    if (!directory_) return;
    next_at_ = directory_->start;
    in_order_ = true;
}

// Once the walk asks out of the directory's order, the whole directory is read into an index.
const DirectorySize* DirectorySizes::look_up(std::uint64_t local_at) {
    if (!indexed_) {
        indexed_ = true;
        in_order_ = false;
        // No entry is shorter than FIXED, so an overstated entry count cannot reserve more than
        // the directory's bytes could hold.
        const std::uint64_t room = (directory_->end - directory_->start) / zipfmt::central::FIXED;
        index_.reserve(static_cast<std::size_t>(std::min(directory_->entries, room)));
        zipfmt::CentralEntry entry;
        // Starts over, as the walk in order has already moved next_at_.
        for (next_at_ = directory_->start;
             next_at_ < directory_->end &&
             zipfmt::read_central_entry(window_, next_at_, directory_->shift, entry);
             next_at_ += entry.length)
            index_.push_back({entry.local_at, entry.sizes, entry.zip64});
        std::ranges::sort(index_, {}, &DirectorySize::local_at);
    }
    const auto found = std::ranges::lower_bound(index_, local_at, {}, &DirectorySize::local_at);
    return found == index_.end() || found->local_at != local_at ? nullptr : &*found;
}

} // namespace lister
