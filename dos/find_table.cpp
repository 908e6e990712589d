#include "dos/find_table.h"

namespace dos {

std::uint32_t FindTable::start(std::vector<DirEntry> entries) {
    if (next_id_ == 0) next_id_ = 1; // 0 marks a record that never started
    const std::uint32_t id = next_id_++;
    searches_.emplace(id, std::move(entries));
    while (searches_.size() > max_open) searches_.erase(searches_.begin());
    return id;
}

std::vector<DirEntry>* FindTable::get(std::uint32_t id) {
    const auto it = searches_.find(id);
    return it == searches_.end() ? nullptr : &it->second;
}

} // namespace dos
