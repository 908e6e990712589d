/*
 * Open searches are kept under numbers, and their memory is counted: each one's own finds, plus
 * its listing, charged by the first search on it and given back by the last. Going over the budget
 * ends the lowest numbers first but spares the last one left, however large.
 */
#include "dos/find_table.h"

namespace dos {

std::string_view Search::dos_at(std::size_t at) const {
    if (dots && at < 2) return at == 0 ? "." : "..";
    return listing->names()[at - (dots ? 2 : 0)].dos;
}

std::string_view Search::host_at(std::size_t at) const {
    if (dots && at < 2) return dos_at(at);
    return listing->names()[at - (dots ? 2 : 0)].host;
}

std::uint32_t FindTable::start(Search search) {
    if (next_id_ == 0) next_id_ = 1; // 0 marks a record with nothing more to find
    const std::uint32_t id = next_id_++;
    Held& held = listings_[search.listing.get()];
    if (held.searches++ == 0) {
        held.bytes = search.listing->bytes();
        bytes_ += held.bytes;
    }
    bytes_ += cost(search);
    searches_.emplace(id, std::move(search));
    while (bytes_ > memory_budget && searches_.size() > 1) end(searches_.begin()->first);
    return id;
}

Search* FindTable::get(std::uint32_t id) {
    const auto it = searches_.find(id);
    return it == searches_.end() ? nullptr : &it->second;
}

void FindTable::end(std::uint32_t id) {
    const auto it = searches_.find(id);
    if (it == searches_.end()) return;
    // Worked out anew from the capacity of `found`, which therefore must not change while the
    // table holds the search, or bytes_ drifts.
    bytes_ -= cost(it->second);
    const auto held = listings_.find(it->second.listing.get());
    if (--held->second.searches == 0) {
        bytes_ -= held->second.bytes;
        listings_.erase(held);
    }
    searches_.erase(it);
}

} // namespace dos
