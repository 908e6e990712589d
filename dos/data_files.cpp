// Data files read whole and replaced safely.
#include "dos/file_system.h"
#include "dos/file_system_impl.h"

#include "dos/errno_table.h"
#include "dos/read_open.h"
#include "dos/safe_replace.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dos {

// An empty file gives an empty string, not nullopt; after nullopt the last-error code tells why.
std::optional<std::string> FileSystem::read_file(std::string_view path) {
    Resolved r;
    error_ = impl_->resolve(path, false, r);
    if (error_ != 0) return std::nullopt;
    const std::string host = impl_->host_of(r);
    int fd = -1;
    if (const int e = open_for_reading(host, fd)) {
        error_ = dos_error(e);
        return std::nullopt;
    }
    std::string bytes;
    char buf[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        // A read broken off by a signal is tried again. Zero is the end of the file; a failure
        // sets error_, and the bytes gathered so far are then dropped.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n < 0) error_ = dos_error(errno);
            break;
        }
        bytes.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (error_ != 0) return std::nullopt;
    return bytes;
}

bool FileSystem::write_file(std::string_view path, std::string_view bytes) {
    Resolved r;
    error_ = impl_->resolve(path, true, r);
    if (error_ == 0 && impl_->not_a_directory(r)) error_ = err::PATH_NOT_FOUND;
    if (error_ == 0 && r.parts.empty()) error_ = err::ACCESS_DENIED; // a drive's root
    if (error_ != 0) return false;
    const std::string host = impl_->host_of(r);
    // Stands for a new file, and for an existing one that cannot be statted.
    mode_t mode = new_file_mode();
    if (r.exists) {
        DirEntry e;
        struct stat st {};
        if (impl_->entry_of(host, "", r.parts.back(), false, e) &&
            (e.attr & (attr::READ_ONLY | attr::DIRECTORY))) {
            error_ = err::ACCESS_DENIED;
            return false;
        }
        // The replacement takes over the old file's permission bits, with set-id and sticky bits.
        if (::stat(host.c_str(), &st) == 0) mode = st.st_mode & 07777;
    }
    const int e = replace_file(
        host, mode, [bytes](int fd) { return write_all(fd, bytes.data(), bytes.size()); });
    // Reported whether or not the replacement succeeded, so names known for the parent directory
    // are not relied on after a failed attempt either.
    impl_->changed(impl_->parent_of(r));
    error_ = dos_error(e);
    return e == 0;
}

} // namespace dos
