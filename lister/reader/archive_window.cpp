/*
 * Serves the reads the buffer cannot answer whole: a request is cut at the file's end, then met
 * from held bytes or one fresh read.
 */
#include "lister/reader/archive_window.h"

#include <algorithm>

namespace lister {

std::string_view ArchiveWindow::refill(std::uint64_t at, std::size_t count) {
    if (at >= size()) return {};
    count = static_cast<std::size_t>(std::min<std::uint64_t>(count, size() - at));
    if (at >= start_ && at - start_ + count <= filled_)
        return {buffer_.data() + (at - start_), count};
    // Stepping back never counts as far, so it reads a full PASS again.
    const bool skipped_far = at > start_ + filled_ + SEEK_OVER;
    const std::size_t want = static_cast<std::size_t>(
        std::min<std::uint64_t>(std::max(count, skipped_far ? PEEK : PASS), size() - at));
    if (buffer_.size() < want) buffer_.resize(want);
    file_.seek(at);
    start_ = at;
    filled_ = file_.read(buffer_.data(), want);
    return {buffer_.data(), std::min(count, filled_)};
}

} // namespace lister
