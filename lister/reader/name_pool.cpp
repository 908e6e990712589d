#include "lister/reader/name_pool.h"

namespace lister {

char* NamePool::room_for(std::size_t size) {
    if (size > LONG) {
        // A long name gets a block of its own, before the one being filled.
        auto own = std::make_unique_for_overwrite<char[]>(size);
        char* at = own.get();
        blocks_.insert(blocks_.empty() ? blocks_.end() : blocks_.end() - 1, std::move(own));
        return at;
    }
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(BLOCK));
    char* at = blocks_.back().get();
    free_ = at + size;
    left_ = BLOCK - size;
    return at;
}

void NamePool::clear() {
    blocks_.clear();
    free_ = nullptr;
    left_ = 0;
}

} // namespace lister
