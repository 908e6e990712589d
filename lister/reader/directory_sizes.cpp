#include "lister/reader/directory_sizes.h"

#include "lister/reader/central_directory.h"

#include <algorithm>

namespace lister {

const DirectorySize* DirectorySizes::of(std::uint64_t local_at) {
    if (!loaded_) load();
    // The walk asks in archive order: the entry after the last one found is nearly always it.
    if (next_ < entries_.size() && entries_[next_].local_at == local_at) return &entries_[next_++];
    const auto found = std::ranges::lower_bound(entries_, local_at, {}, &DirectorySize::local_at);
    if (found == entries_.end() || found->local_at != local_at) return nullptr;
    next_ = static_cast<std::size_t>(found - entries_.begin()) + 1;
    return &*found;
}

void DirectorySizes::load() {
    loaded_ = true;
    const auto directory = find_central_directory(window_);
    if (!directory) return;
    const std::uint64_t room = (directory->end - directory->start) / CentralEntry::FIXED;
    entries_.reserve(static_cast<std::size_t>(std::min(directory->entries, room)));
    for (std::uint64_t at = directory->start; at < directory->end;) {
        const auto entry = read_central_entry(window_, at, directory->shift);
        if (!entry) break;
        entries_.push_back({entry->local_at, entry->sizes, entry->zip64});
        at += entry->length;
    }
    // Writers keep the directory in archive order; sorting costs nothing then.
    if (!std::ranges::is_sorted(entries_, {}, &DirectorySize::local_at))
        std::ranges::sort(entries_, {}, &DirectorySize::local_at);
}

} // namespace lister
