#include "lister/reader/name_pool.h"

#include <algorithm>

namespace lister {

std::string_view NamePool::keep(std::string_view name) {
    if (name.empty()) return {};
    if (name.size() > BLOCK / 4) {
        // A long name gets a block of its own, before the one being filled.
        auto own = bulk_block(name.size());
        std::copy(name.begin(), name.end(), own.get());
        const std::string_view kept(own.get(), name.size());
        blocks_.insert(blocks_.empty() ? blocks_.end() : blocks_.end() - 1, std::move(own));
        return kept;
    }
    if (used_ + name.size() > filling_) {
        filling_ = bulk_size(filling_ == 0 ? BLOCK : std::min(filling_ * 2, LARGEST));
        blocks_.push_back(bulk_block(filling_));
        used_ = 0;
    }
    char* at = blocks_.back().get() + used_;
    std::copy(name.begin(), name.end(), at);
    used_ += name.size();
    return {at, name.size()};
}

void NamePool::clear() {
    blocks_.clear();
    filling_ = used_ = 0;
}

} // namespace lister
