#include "dos/name_cache.h"

#include <cerrno>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>
#include <vector>

namespace dos {
namespace {

bool read_listing(const std::string& host_dir, std::vector<std::string>& out) {
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(host_dir.c_str()), closedir);
    if (!dir) return false;
    errno = 0;
    while (const dirent* e = readdir(dir.get())) {
        const std::string_view name = e->d_name;
        if (name != "." && name != "..") out.emplace_back(name);
    }
    return errno == 0;
}

// A listing taken this long after the directory's last change is known to hold that change.
constexpr long settled_seconds = 2;

bool settled(const timespec& mtime, const timespec& read_at) {
    return read_at.tv_sec - mtime.tv_sec > settled_seconds;
}

bool same_time(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

} // namespace

const DirNames* NameCache::names(const std::string& host_dir) {
    struct stat st {};
    if (::stat(host_dir.c_str(), &st) != 0) return nullptr;
    if (!S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        return nullptr;
    }
    auto it = dirs_.find(host_dir);
    if (it != dirs_.end() && !it->second.stale && it->second.dev == st.st_dev &&
        it->second.ino == st.st_ino && same_time(it->second.mtime, st.st_mtim) &&
        settled(it->second.mtime, it->second.read_at))
        return &it->second.names;
    timespec read_at{};
    clock_gettime(CLOCK_REALTIME, &read_at);
    std::vector<std::string> listing;
    if (!read_listing(host_dir, listing)) return nullptr;
    const bool same_dir =
        it != dirs_.end() && it->second.dev == st.st_dev && it->second.ino == st.st_ino;
    DirNames names(std::move(listing), same_dir ? &it->second.names : nullptr);
    Entry& entry = dirs_[host_dir];
    entry.names = std::move(names);
    entry.dev = st.st_dev;
    entry.ino = st.st_ino;
    entry.mtime = st.st_mtim;
    entry.read_at = read_at;
    entry.stale = false;
    return &entry.names;
}

void NameCache::changed(const std::string& host_dir) {
    const auto it = dirs_.find(host_dir);
    if (it != dirs_.end()) it->second.stale = true;
}

} // namespace dos
