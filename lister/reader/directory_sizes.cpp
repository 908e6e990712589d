#include "lister/reader/directory_sizes.h"

#include <algorithm>

namespace lister {

const DirectorySize* DirectorySizes::look_up(std::uint64_t local_at) {
    if (!found_) {
        found_ = true;
        directory_ = find_central_directory(window_);
        if (!directory_) return nullptr;
        next_at_ = directory_->start;
        in_order_ = true;
        if (read_next(last_) && last_.local_at == local_at) return &last_;
    }
    if (!directory_) return nullptr;
    if (!indexed_) load_index();
    const auto found = std::ranges::lower_bound(index_, local_at, {}, &DirectorySize::local_at);
    return found == index_.end() || found->local_at != local_at ? nullptr : &*found;
}

void DirectorySizes::load_index() {
    indexed_ = true;
    in_order_ = false;
    const std::uint64_t room = (directory_->end - directory_->start) / CentralEntry::FIXED;
    index_.reserve(static_cast<std::size_t>(std::min(directory_->entries, room)));
    DirectorySize entry;
    for (next_at_ = directory_->start; read_next(entry);) index_.push_back(entry);
    std::ranges::sort(index_, {}, &DirectorySize::local_at);
}

} // namespace lister
