#include "lister/reader/name_pool.h"

#include <cstring>

namespace lister {

const char* NamePool::keep(std::string_view first, std::string_view second) {
    const std::size_t size = first.size() + second.size();
    if (size == 0) return nullptr;
    char* at = nullptr;
    if (size > BLOCK / 4) {
        // A long name gets a block of its own, before the one being filled.
        auto own = std::make_unique_for_overwrite<char[]>(size);
        at = own.get();
        blocks_.insert(blocks_.empty() ? blocks_.end() : blocks_.end() - 1, std::move(own));
    } else {
        if (used_ + size > BLOCK) {
            blocks_.push_back(std::make_unique_for_overwrite<char[]>(BLOCK));
            used_ = 0;
        }
        at = blocks_.back().get() + used_;
        used_ += size;
    }
    std::memcpy(at, first.data(), first.size());
    if (!second.empty()) std::memcpy(at + first.size(), second.data(), second.size());
    return at;
}

void NamePool::clear() {
    blocks_.clear();
    used_ = BLOCK;
}

} // namespace lister
