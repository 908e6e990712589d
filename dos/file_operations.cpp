// Copy, rename (move) and delete, with the guarantees the browser relies on: a failed copy
// leaves no partial file, and no operation loses the source.
#include "dos/file_system.h"
#include "dos/file_system_impl.h"

#include "dos/errno_table.h"
#include "dos/no_replace_rename.h"
#include "dos/read_open.h"
#include "dos/safe_replace.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dos {
namespace {

bool same_file(const std::string& a, const std::string& b) {
    struct stat sa {
    }, sb{};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// A copy of the file under the destination's name, whole or not at all.
int copy_host_file(const std::string& from, const std::string& to, bool replace) {
    int in = -1;
    if (const int e = open_for_reading(from, in)) return e;
    struct stat st {};
    int e = fstat(in, &st) == 0 ? 0 : errno;
    // The permission bits travel with the copy; set-user-ID and the like do not.
    if (e == 0)
        e = replace_file(
            to, st.st_mode & 0777, [in](int out) { return copy_bytes(in, out); }, &st.st_mtim,
            replace);
    ::close(in);
    return e;
}

// A drive's current directory inside a moved directory moves with it.
void follow_move(std::vector<std::string>& cwd, const Resolved& from, const Resolved& to) {
    if (cwd.size() < from.parts.size() ||
        !std::equal(from.parts.begin(), from.parts.end(), cwd.begin()))
        return;
    std::vector<std::string> moved = to.parts;
    moved.insert(moved.end(), cwd.begin() + static_cast<std::ptrdiff_t>(from.parts.size()),
                 cwd.end());
    cwd = std::move(moved);
}

} // namespace

// The destination of a copy or move: a directory or a drive receives the file under its own
// name. Returns the DOS error; `dest` is the file the source would become.
int FileSystem::Impl::destination(std::string_view to, const Resolved& source, Resolved& dest) {
    if (const int e = resolve(to, true, dest)) return e;
    if (not_a_directory(dest)) return err::PATH_NOT_FOUND;
    DirEntry e;
    if (dest.exists && entry_of(host_of(dest), "", "", false, e) && (e.attr & attr::DIRECTORY)) {
        dest.parts.push_back(source.parts.back());
        dest.exists = entry_of(host_of(dest), "", "", false, e);
    }
    return err::NONE;
}

bool FileSystem::Impl::not_a_directory(const Resolved& r) const {
    DirEntry e;
    return r.as_dir &&
           !(r.exists && entry_of(host_of(r), "", "", false, e) && (e.attr & attr::DIRECTORY));
}

// A file that may be replaced or deleted: read-only files and directories are refused.
int FileSystem::Impl::replaceable(const Resolved& r) const {
    DirEntry e;
    if (!entry_of(host_of(r), "", r.parts.back(), false, e)) return err::NONE;
    return e.attr & (attr::READ_ONLY | attr::DIRECTORY) ? err::ACCESS_DENIED : err::NONE;
}

// A source file: it exists and is no directory.
int FileSystem::Impl::source_file(std::string_view from, Resolved& src) {
    if (const int e = resolve(from, false, src)) return e;
    DirEntry e;
    if (src.parts.empty() || !entry_of(host_of(src), "", "", false, e)) return err::FILE_NOT_FOUND;
    return e.attr & attr::DIRECTORY ? err::ACCESS_DENIED : err::NONE;
}

void FileSystem::copy(std::string_view from, std::string_view to, IfTaken taken) {
    Resolved src, dest;
    error_ = impl_->source_file(from, src);
    if (error_ == 0) error_ = impl_->destination(to, src, dest);
    if (error_ != 0) return;
    const std::string from_host = impl_->host_of(src), to_host = impl_->host_of(dest);
    if (dest.exists && same_file(from_host, to_host)) {
        error_ = err::ACCESS_DENIED; // a file cannot be copied onto itself
        return;
    }
    if (dest.exists && (error_ = impl_->replaceable(dest))) return;
    error_ = dos_error(copy_host_file(from_host, to_host, taken == IfTaken::Replace));
    impl_->changed(impl_->parent_of(dest));
}

void FileSystem::rename(std::string_view from, std::string_view to, IfTaken taken) {
    Resolved src, dest;
    error_ = impl_->resolve(from, false, src);
    if (error_ == 0 && src.parts.empty()) error_ = err::ACCESS_DENIED;
    if (error_ == 0) error_ = impl_->destination(to, src, dest);
    if (error_ != 0) return;
    if (src.drive != dest.drive) {
        error_ = err::NOT_SAME_DEVICE;
        return;
    }
    const std::string from_host = impl_->host_of(src), to_host = impl_->host_of(dest);
    if (from_host == to_host || (dest.exists && same_file(from_host, to_host))) {
        error_ = err::INVALID_DATA;
        return;
    }
    if (dest.exists && (error_ = impl_->replaceable(dest))) return;
    impl_->changed(impl_->parent_of(src));
    impl_->changed(impl_->parent_of(dest));
    const int e = taken == IfTaken::Replace
                      ? (::rename(from_host.c_str(), to_host.c_str()) == 0 ? 0 : errno)
                      : rename_no_replace(from_host.c_str(), to_host.c_str());
    if (e == 0) return follow_move(impl_->drives.at(src.drive).cwd, src, dest);
    if (e != EXDEV) {
        error_ = dos_error(e);
        return;
    }
    // Another host file system within the drive: the whole copy first, then the source goes.
    struct stat st {};
    if (::stat(from_host.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        error_ = err::NOT_SAME_DEVICE;
        return;
    }
    if (const int copied = copy_host_file(from_host, to_host, taken == IfTaken::Replace)) {
        error_ = dos_error(copied);
        return;
    }
    if (unlink(from_host.c_str()) != 0) error_ = dos_error(errno);
}

void FileSystem::remove(std::string_view path) {
    Resolved r;
    error_ = impl_->source_file(path, r);
    if (error_ == 0) error_ = impl_->replaceable(r);
    if (error_ != 0) return;
    const std::string host = impl_->host_of(r);
    if (unlink(host.c_str()) != 0) error_ = dos_error(errno);
    impl_->changed(impl_->parent_of(r));
}

} // namespace dos
