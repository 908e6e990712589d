#include "lister/reader/bulk_block.h"

#include <new>
#include <sys/mman.h>

namespace lister {

namespace {
constexpr std::size_t HUGE_PAGE = 2 * 1024 * 1024;
// From this size on a block is rounded up to whole huge pages.
constexpr std::size_t ROUNDED = HUGE_PAGE / 2;
} // namespace

std::size_t bulk_size(std::size_t bytes) {
    return bytes < ROUNDED ? bytes : (bytes + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE;
}

BulkBlock bulk_block(std::size_t bytes) {
    void* block = nullptr;
    if (bytes < ROUNDED) {
        block = std::malloc(bytes);
    } else {
        bytes = bulk_size(bytes);
        block = std::aligned_alloc(HUGE_PAGE, bytes);
        // Only a hint: where huge pages are not to be had the block works the same.
        if (block) ::madvise(block, bytes, MADV_HUGEPAGE);
    }
    if (!block) throw std::bad_alloc();
    return BulkBlock(static_cast<char*>(block));
}

} // namespace lister
