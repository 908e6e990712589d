// Making and removing directories.
#include "dos/file_system.h"
#include "dos/file_system_impl.h"

#include "dos/errno_table.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace dos {

void FileSystem::make_dir(std::string_view path) {
    Resolved r;
    error_ = impl_->resolve(path, true, r);
    if (error_ == 0 && r.exists) error_ = err::ACCESS_DENIED;
    if (error_ != 0) return;
    const std::string host = impl_->host_of(r);
    if (mkdir(host.c_str(), 0777) != 0) error_ = dos_error(errno, false);
    impl_->changed(impl_->parent_of(r));
}

void FileSystem::remove_dir(std::string_view path) {
    Resolved r;
    error_ = impl_->resolve(path, false, r);
    // A missing directory is reported as a missing path, not a missing file.
    if (error_ == err::FILE_NOT_FOUND) error_ = err::PATH_NOT_FOUND;
    if (error_ != 0) return;
    // Tested before the root check, so a root that is also the current directory gives
    // CURRENT_DIRECTORY, not ACCESS_DENIED.
    if (r.parts == impl_->drives.at(r.drive).cwd) {
        error_ = err::CURRENT_DIRECTORY;
        return;
    }
    if (r.parts.empty()) {
        error_ = err::ACCESS_DENIED;
        return;
    }
    const std::string host = impl_->host_of(r);
    // ENOTDIR means the name is there but is not a directory; it gets the same error as a missing
    // one. The parent is passed to changed() even when rmdir fails.
    if (rmdir(host.c_str()) != 0)
        error_ = errno == ENOTDIR ? err::PATH_NOT_FOUND : dos_error(errno, false);
    impl_->changed(impl_->parent_of(r));
}

} // namespace dos
