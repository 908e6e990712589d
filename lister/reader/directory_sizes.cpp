#include "lister/reader/directory_sizes.h"

#include <algorithm>

namespace lister {

std::optional<DirectorySize> DirectorySizes::of(std::uint64_t local_at) {
    if (!found_) {
        found_ = true;
        directory_ = find_central_directory(window_);
        if (directory_) next_at_ = directory_->start;
    }
    if (!directory_) return std::nullopt;
    if (!indexed_) {
        if (auto entry = next_entry(); entry && entry->local_at == local_at) return entry;
        load_index();
    }
    const auto found = std::ranges::lower_bound(index_, local_at, {}, &DirectorySize::local_at);
    if (found == index_.end() || found->local_at != local_at) return std::nullopt;
    return *found;
}

std::optional<DirectorySize> DirectorySizes::next_entry() {
    if (next_at_ >= directory_->end) return std::nullopt;
    const auto entry = read_central_entry(window_, next_at_, directory_->shift);
    if (!entry) return std::nullopt;
    next_at_ += entry->length;
    return DirectorySize{entry->local_at, entry->sizes, entry->zip64};
}

void DirectorySizes::load_index() {
    indexed_ = true;
    const std::uint64_t room = (directory_->end - directory_->start) / CentralEntry::FIXED;
    index_.reserve(static_cast<std::size_t>(std::min(directory_->entries, room)));
    for (next_at_ = directory_->start; const auto entry = next_entry();) index_.push_back(*entry);
    std::ranges::sort(index_, {}, &DirectorySize::local_at);
}

} // namespace lister
