// The members' stored names, kept in large blocks: a table of many members costs one short
// record each, and a name never moves once kept.
#pragma once

#include "lister/reader/bulk_block.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace lister {

class NamePool {
  public:
    // A lasting copy of the name.
    std::string_view keep(std::string_view name);
    void clear();

  private:
    // The first block; each one after holds twice the one before, up to LARGEST.
    static constexpr std::size_t BLOCK = 64 * 1024;
    static constexpr std::size_t LARGEST = 2 * 1024 * 1024;
    std::vector<BulkBlock> blocks_;
    std::size_t filling_ = 0; // the size of the last block
    std::size_t used_ = 0;    // bytes taken in the last block
};

} // namespace lister
