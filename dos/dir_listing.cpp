// Directory entries as DOS shows them: the existence test, one entry, a whole directory.
#include "dos/file_system.h"
#include "dos/file_system_impl.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace dos {
namespace {

bool on_read_only_fs(const std::string& host_dir) {
    struct statvfs vfs {};
    return statvfs(host_dir.c_str(), &vfs) == 0 && (vfs.f_flag & ST_RDONLY);
}

} // namespace

bool FileSystem::Impl::entry_of(const std::string& host, std::string dos_name,
                                std::string host_name, bool read_only_fs, DirEntry& out,
                                int at) const {
    struct stat st {};
    const bool found = fstatat(at, host.c_str(), &st, 0) == 0 ||
                       fstatat(at, host.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (!found) return false;
    const bool dangling = S_ISLNK(st.st_mode); // a link to nothing cannot be opened
    out.attr = dangling ? attr::SYSTEM : dos_attributes(host_name, st, writer, read_only_fs);
    const DosStamp stamp = dos_stamp(st.st_mtime);
    out.time = stamp.time;
    out.date = stamp.date;
    out.size = S_ISREG(st.st_mode) ? static_cast<std::uint32_t>(std::min<std::uint64_t>(
                                         static_cast<std::uint64_t>(st.st_size), UINT32_MAX))
                                   : 0;
    out.name = std::move(dos_name);
    out.host_name = std::move(host_name);
    return true;
}

int FileSystem::Impl::entries(const Resolved& dir, std::string_view pattern, std::uint8_t mask,
                              bool all, std::vector<DirEntry>& out) {
    const std::string host = host_of(dir);
    const DirNames* listing = names.names(host);
    if (!listing) return err::PATH_NOT_FOUND;
    const bool read_only = on_read_only_fs(host);
    const std::uint8_t shown_kinds = attr::HIDDEN | attr::SYSTEM | attr::DIRECTORY;
    const int at = ::open(host.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (at < 0) return err::PATH_NOT_FOUND;
    auto take = [&](const std::string& dos, const std::string& host_name) {
        if (!all && !wildcard_match(pattern, dos)) return;
        DirEntry e;
        if (!entry_of(host_name, dos, host_name, read_only, e, at)) return;
        if (!all && (e.attr & shown_kinds & ~mask)) return;
        out.push_back(std::move(e));
    };
    if (!dir.parts.empty()) {
        take(".", ".");
        take("..", "..");
    }
    for (const auto& n : listing->names()) take(n.dos, n.host);
    ::close(at);
    return err::NONE;
}

bool FileSystem::exists(std::string_view path) {
    Resolved r;
    error_ = impl_->resolve(path, false, r);
    return error_ == 0;
}

std::optional<DirEntry> FileSystem::stat(std::string_view path) {
    Resolved r;
    error_ = impl_->resolve(path, false, r);
    if (error_ != 0) return std::nullopt;
    const std::string host = impl_->host_of(r);
    std::string dos_name, host_name;
    if (!r.parts.empty()) {
        host_name = r.parts.back();
        const DirNames* dir = impl_->names.names(impl_->parent_of(r));
        const std::string* shown = dir ? dir->dos_of(host_name) : nullptr;
        dos_name = shown ? *shown : host_name;
    }
    DirEntry e;
    if (!impl_->entry_of(host, dos_name, host_name, on_read_only_fs(host), e)) {
        error_ = err::FILE_NOT_FOUND;
        return std::nullopt;
    }
    return e;
}

std::optional<std::vector<DirEntry>> FileSystem::list(std::string_view dir) {
    Resolved r;
    error_ = impl_->resolve(dir, false, r);
    if (error_ == err::FILE_NOT_FOUND) error_ = err::PATH_NOT_FOUND;
    if (error_ != 0) return std::nullopt;
    std::vector<DirEntry> out;
    error_ = impl_->entries(r, "", 0, true, out);
    if (error_ != 0) return std::nullopt;
    return out;
}

} // namespace dos
