/*
 * Opens host files for reading only when they are regular files, and reads such a file whole; the
 * reader gets its descriptor from the opener and closes it on every path.
 */
#include "dos/read_open.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dos {

int open_for_reading(const std::string& host_path, int& fd) {
    // Without O_NONBLOCK, opening a FIFO that has no writer would hang before its type could be
    // checked.
    fd = ::open(host_path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return errno;
    struct stat st {};
    int e = fstat(fd, &st) == 0 ? 0 : errno;
    if (e == 0 && !S_ISREG(st.st_mode)) e = S_ISDIR(st.st_mode) ? EISDIR : EACCES;
    if (e == 0 && fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) e = errno;
    if (e != 0) {
        ::close(fd);
        fd = -1;
    }
    return e;
}

std::optional<std::string> read_host_file(const std::string& host_path) {
    int fd = -1;
    if (open_for_reading(host_path, fd) != 0) return std::nullopt;
    std::string bytes;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        // A read interrupted by a signal is simply repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

} // namespace dos
