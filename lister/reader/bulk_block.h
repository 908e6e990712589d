// Memory for the reader's large tables. A large block is rounded up to whole huge pages and
// asked to be backed by them, so that filling the table of a large archive costs a few page
// faults rather than thousands; a smaller block is an ordinary one, so a small archive holds
// no more than it uses.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>

namespace lister {

struct BulkFree {
    void operator()(char* block) const { std::free(block); }
};
using BulkBlock = std::unique_ptr<char[], BulkFree>;

// The size of the block bulk_block makes for `bytes`: at least as large.
std::size_t bulk_size(std::size_t bytes);
// Uninitialised room for bulk_size(bytes) bytes, aligned for any record.
BulkBlock bulk_block(std::size_t bytes);

} // namespace lister
