// The members' stored names, kept in large blocks: a table of many members costs one short
// record each, and a name never moves once kept.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace lister {

class NamePool {
  public:
    // A lasting copy of the two pieces, one after the other.
    const char* keep(std::string_view first, std::string_view second) {
        const std::size_t size = first.size() + second.size();
        if (size == 0) return nullptr;
        char* at = free_;
        if (size <= left_ && size <= LONG) {
            free_ += size;
            left_ -= size;
        } else {
            at = room_for(size);
        }
        std::memcpy(at, first.data(), first.size());
        if (!second.empty()) std::memcpy(at + first.size(), second.data(), second.size());
        return at;
    }
    void clear();

  private:
    // Room taken for a name that does not fit in the block being filled.
    char* room_for(std::size_t size);

    static constexpr std::size_t BLOCK = 64 * 1024;
    static constexpr std::size_t LONG = BLOCK / 4; // a name this long gets a block of its own
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* free_ = nullptr; // in the block being filled
    std::size_t left_ = 0;
};

} // namespace lister
