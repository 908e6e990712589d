/*
 * Puts new contents in place of a host file through a temporary one: replace_file creates it, lets
 * the caller's fill write it, sets mode and time, flushes, closes and only then renames it to the
 * target's name. The first error is what the caller gets back, and a failure after the temporary
 * file exists also removes it. copy_bytes and write_all do the byte moving for such a fill and
 * report errno values the same way.
 */
#include "dos/safe_replace.h"

#include "dos/copy_watch.h"
#include "dos/no_replace_rename.h"
#include "dos/partial_files.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace dos {

int write_all(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return 0;
}

int copy_bytes(int from, int to) {
    std::vector<char> buf(1 << 16);
    struct stat st {};
    // When fstat gives no size the total is 0; it serves the progress report, and the loop itself
    // runs until read returns 0.
    const std::uint64_t total = fstat(from, &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
    std::uint64_t copied = 0;
    for (;;) {
        const ssize_t n = ::read(from, buf.data(), buf.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return 0;
        if (const int e = write_all(to, buf.data(), static_cast<std::size_t>(n))) return e;
        copied += static_cast<std::uint64_t>(n);
        CopyWatch::heard(copied, total);
    }
}

mode_t new_file_mode() {
    // umask() tells the old mask only while setting a new one, so it is put back at once and the
    // result kept for later calls; a mask of 022 gives 0644.
    static const mode_t mode = [] {
        const mode_t mask = umask(022);
        umask(mask);
        return static_cast<mode_t>(0666 & ~mask);
    }();
    return mode;
}

namespace {

// A link is kept: the file it points to is the one replaced.
std::string through_link(const std::string& host_path) {
    struct stat st {};
    char real[PATH_MAX];
    // For a link whose target does not exist realpath fails, and the link's own path is used.
    if (lstat(host_path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) &&
        realpath(host_path.c_str(), real))
        return real;
    return host_path;
}

} // namespace

int replace_file(const std::string& host_path, mode_t mode, const std::function<int(int)>& fill,
                 const timespec* mtime, bool replace) {
    const std::string target = through_link(host_path);
    std::string temp = partial_pattern(target);
    const int fd = mkstemp(temp.data());
    if (fd < 0) return errno;
    const PartialFile partial(temp);
    int e = fill(fd);
    if (e == 0 && fchmod(fd, mode) != 0) e = errno;
    if (e == 0 && mtime) {
        const timespec times[2] = {{0, UTIME_OMIT}, *mtime};
        if (futimens(fd, times) != 0) e = errno;
    }
    if (e == 0 && fsync(fd) != 0) e = errno;
    if (::close(fd) != 0 && e == 0) e = errno;
    if (e == 0)
        e = replace ? (::rename(temp.c_str(), target.c_str()) == 0 ? 0 : errno)
                    : rename_no_replace(temp.c_str(), target.c_str());
    if (e != 0) unlink(temp.c_str());
    return e;
}

} // namespace dos
