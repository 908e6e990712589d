/*
 * Reads a file through its own position counter: seek only moves position_, and read passes it to
 * pread, so the descriptor's offset plays no part. A closed file is marked by fd_ being -1, which
 * open restores first, so a failed open leaves nothing of the previous file.
 */
#include "dos/binary_file.h"

#include "dos/errno_table.h"
#include "dos/read_open.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dos {

void BinaryFile::open(std::string_view name) {
    close();
    const auto host = fs_.host_path(name);
    if (!host) return;
    int fd = -1;
    struct stat st {};
    if (int e = open_for_reading(*host, fd); e != 0 || fstat(fd, &st) != 0) {
        if (fd >= 0) ::close(fd);
        fs_.set_error(dos_error(e != 0 ? e : errno));
        return;
    }
    fd_ = fd;
    position_ = 0;
    size_ = static_cast<std::uint64_t>(st.st_size);
}

std::size_t BinaryFile::read(void* into, std::size_t count) {
    if (fd_ < 0) {
        fs_.set_error(err::INVALID_HANDLE);
        return 0;
    }
    fs_.set_error(err::NONE);
    auto* out = static_cast<char*>(into);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::pread(fd_, out + done, count - done, static_cast<off_t>(position_));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            fs_.set_error(dos_error(errno));
            break;
        }
        // End of file: the error stays NONE, which tells a short count from a failed read.
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
        position_ += static_cast<std::uint64_t>(n);
    }
    return done;
}

void BinaryFile::seek(std::uint64_t position) {
    // A position past the end is accepted; the next read then gives 0 bytes.
    fs_.set_error(fd_ < 0 ? err::INVALID_HANDLE : err::NONE);
    if (fd_ >= 0) position_ = position;
}

void BinaryFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    position_ = size_ = 0;
}

} // namespace dos
