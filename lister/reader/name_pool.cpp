#include "lister/reader/name_pool.h"

#include <algorithm>

namespace lister {

std::string_view NamePool::keep(std::string_view name) {
    if (name.empty()) return {};
    if (name.size() > BLOCK / 4) {
        // A long name gets a block of its own, before the one being filled.
        auto own = std::make_unique_for_overwrite<char[]>(name.size());
        std::copy(name.begin(), name.end(), own.get());
        const std::string_view kept(own.get(), name.size());
        blocks_.insert(blocks_.empty() ? blocks_.end() : blocks_.end() - 1, std::move(own));
        return kept;
    }
    if (used_ + name.size() > BLOCK) {
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(BLOCK));
        used_ = 0;
    }
    char* at = blocks_.back().get() + used_;
    std::copy(name.begin(), name.end(), at);
    used_ += name.size();
    return {at, name.size()};
}

void NamePool::clear() {
    blocks_.clear();
    used_ = BLOCK;
}

} // namespace lister
