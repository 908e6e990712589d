// The members' stored names, kept in large blocks: a table of many members costs one short
// record each, and a name never moves once kept.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace lister {

class NamePool {
  public:
    // A lasting copy of the two pieces, one after the other.
    const char* keep(std::string_view first, std::string_view second);
    void clear();

  private:
    static constexpr std::size_t BLOCK = 64 * 1024;
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t used_ = BLOCK; // bytes taken in the last block
};

} // namespace lister
