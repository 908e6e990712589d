/*
 * Serves reads of a host file from one buffer, refilled when a request is not wholly inside it.
 */
#include "zipfmt/byte_source.h"

#include "zipfmt/zip_bytes.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zipfmt {

namespace {

constexpr std::size_t PIECE = 256 * 1024;

} // namespace

HostFileBytes::HostFileBytes(const std::string& host_path)
    : fd_(::open(host_path.c_str(), O_RDONLY | O_CLOEXEC)) {
    struct stat st {};
    // Otherwise size_ stays 0, and bytes() returns empty before it uses fd_.
    if (fd_ >= 0 && ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode))
        size_ = static_cast<std::uint64_t>(st.st_size);
}

HostFileBytes::~HostFileBytes() {
    if (fd_ >= 0) ::close(fd_);
}

std::string_view HostFileBytes::bytes(std::uint64_t at, std::size_t count) {
    if (at >= size_) return {};
    count = static_cast<std::size_t>(std::min<std::uint64_t>(count, size_ - at));
    if (at >= start_ && at - start_ + count <= buffer_.size())
        return {buffer_.data() + (at - start_), count};
    // Loads a PIECE, or more for a larger request, but not past the size taken at opening: 100
    // bytes wanted 1000 before the end load 1000.
    buffer_.resize(
        static_cast<std::size_t>(std::min<std::uint64_t>(std::max(count, PIECE), size_ - at)));
    start_ = at;
    // A file cut short while it is read reads as ending here.
    if (!read_exactly(fd_, at, buffer_.size(), buffer_.data())) buffer_.clear();
    return {buffer_.data(), std::min(count, buffer_.size())};
}

} // namespace zipfmt
