#include "dos/name_cache.h"

#include "dos/dos_name.h"
#include "dos/side_by_side.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace dos {
namespace {

// A directory this large on the host is read on one thread while its names are taken in on
// another, so that what naming needs of them is worked out while the host reads on.
constexpr off_t large_directory = 256 * 1024;
constexpr std::size_t piece_size = 64 * 1024;
// Where a directory's size counts its entries, each takes at least this many bytes of it; past
// the most room, or where the size counts otherwise, room is made as the names come.
constexpr off_t smallest_entry = 12;
constexpr off_t most_room = 64 * 1024 * 1024;

bool read_large_listing(const std::string& host_dir, off_t size, HostListing& out) {
    const int fd = ::open(host_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // Room for as many names as the directory's size can hold, taken at once: a table that
    // grows by copying touches twice the memory, and fresh memory costs a fault a page. Room
    // never written to costs nothing.
    const auto room = static_cast<std::size_t>(std::min<off_t>(size, most_room));
    out.text.reserve(room);
    out.items.reserve(room / smallest_entry);
    out.prepared.reserve(room / smallest_entry);
    std::mutex lock;
    std::condition_variable arrived;
    std::deque<std::vector<char>> pieces;
    bool done = false;
    int read_error = 0;
    const auto read = [&] {
        for (bool more = true; more;) {
            std::vector<char> piece(piece_size);
            const ssize_t got = getdents64(fd, piece.data(), piece.size());
            const std::lock_guard held(lock);
            more = got > 0;
            if (more) {
                piece.resize(static_cast<std::size_t>(got));
                pieces.push_back(std::move(piece));
            } else {
                read_error = got < 0 ? errno : 0;
                done = true;
            }
            arrived.notify_one();
        }
    };
    // Without a thread of its own, this takes in the pieces after they are all read.
    const auto take_in = [&](std::size_t, std::size_t) {
        while (true) {
            std::vector<char> piece;
            {
                std::unique_lock held(lock);
                arrived.wait(held, [&] { return done || !pieces.empty(); });
                if (pieces.empty()) return;
                piece = std::move(pieces.front());
                pieces.pop_front();
            }
            const std::size_t first = out.items.size();
            for (std::size_t at = 0; at < piece.size();) {
                const auto* e = reinterpret_cast<const dirent64*>(piece.data() + at);
                at += e->d_reclen;
                const std::string_view name = e->d_name;
                if (name != "." && name != "..") out.add(name, e->d_type);
            }
            out.prepared.resize(out.items.size());
            out.prepare(first, out.items.size());
        }
    };
    side_by_side(1, take_in, read);
    ::close(fd);
    errno = read_error;
    return read_error == 0;
}

bool read_listing(const std::string& host_dir, off_t size, HostListing& out) {
    if (size >= large_directory) return read_large_listing(host_dir, size, out);
    DIR* dir = opendir(host_dir.c_str());
    if (!dir) return false;
    errno = 0;
    while (const dirent* e = readdir(dir)) {
        const std::string_view name = e->d_name;
        if (name != "." && name != "..") out.add(name, e->d_type);
    }
    const int read_error = errno;
    closedir(dir);
    errno = read_error;
    return read_error == 0;
}

// How long after a change a listing is known to hold it: a clock tick where the file system
// keeps fractions of seconds (a few milliseconds; this leaves room), two seconds where it
// keeps whole or even seconds only.
timespec settle_time(const timespec& mtime) {
    return mtime.tv_nsec != 0 ? timespec{0, 50'000'000} : timespec{2, 0};
}

bool settled(const timespec& mtime, const timespec& read_at) {
    const timespec wait = settle_time(mtime);
    const long long gap_ns =
        (static_cast<long long>(read_at.tv_sec) - mtime.tv_sec) * 1'000'000'000 +
        (read_at.tv_nsec - mtime.tv_nsec);
    return gap_ns > static_cast<long long>(wait.tv_sec) * 1'000'000'000 + wait.tv_nsec;
}

bool same_time(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

} // namespace

std::string host_child(const std::string& dir, std::string_view name) {
    std::string path = dir;
    if (path.empty() || path.back() != '/') path += '/';
    path += name;
    return path;
}

std::shared_ptr<const DirNames> NameCache::names(const std::string& host_dir,
                                                 const Alongside* alongside) {
    auto it = dirs_.find(host_dir);
    const bool held = holds_ > 0;
    if (held && it != dirs_.end() && it->second.checked == hold_ && !it->second.stale)
        return it->second.names;
    struct stat st {};
    if (::stat(host_dir.c_str(), &st) != 0) return nullptr;
    if (!S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        return nullptr;
    }
    const bool same_dir =
        it != dirs_.end() && it->second.dev == st.st_dev && it->second.ino == st.st_ino;
    if (same_dir && !it->second.stale && same_time(it->second.mtime, st.st_mtim) &&
        (it->second.own_change || settled(it->second.mtime, it->second.read_at))) {
        if (held) it->second.checked = hold_;
        return it->second.names;
    }
    timespec read_at{};
    clock_gettime(CLOCK_REALTIME, &read_at);
    HostListing listing;
    if (!read_listing(host_dir, st.st_size, listing)) return nullptr;
    const DirNames* previous = same_dir ? it->second.names.get() : nullptr;
    std::shared_ptr<const DirNames> names;
    // Work alongside reads the listing's text until it ends: running out of memory here ends
    // the program rather than freeing the text under it.
    const auto make = [&]() noexcept {
        names = std::make_shared<const DirNames>(std::move(listing), previous);
    };
    if (alongside) {
        // The names point into the listing's text, which moves into the DOS names unchanged.
        std::vector<std::string_view> hosts;
        hosts.reserve(listing.items.size());
        for (const auto& item : listing.items)
            hosts.emplace_back(listing.text.data() + item.at, item.len);
        alongside->prepare(hosts.size());
        side_by_side(
            hosts.size(),
            [&](std::size_t from, std::size_t to) { alongside->work(hosts, from, to); }, make);
    } else {
        make();
    }
    if (it == dirs_.end()) it = dirs_.emplace(host_dir, Entry{}).first;
    Entry& entry = it->second;
    entry.own_change = same_dir && entry.stale;
    entry.names = std::move(names);
    entry.dev = st.st_dev;
    entry.ino = st.st_ino;
    entry.mtime = st.st_mtim;
    entry.read_at = read_at;
    entry.stale = false;
    entry.checked = held ? hold_ : 0;
    return entry.names;
}

bool NameCache::named_as_itself(const std::string& host_dir, const std::string& dos) {
    if (at_hand(host_dir) || !shows_as_itself(dos)) return false;
    std::string host = host_child(host_dir, dos);
    if (held() && found_as_itself_.contains(host)) return true;
    struct stat st {};
    if (fstatat(AT_FDCWD, host.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
    if (held()) found_as_itself_.insert(std::move(host));
    return true;
}

void NameCache::hold() {
    if (holds_++ == 0) ++hold_;
}

void NameCache::release() {
    if (--holds_ == 0) found_as_itself_.clear();
}

void NameCache::changed(const std::string& host_dir) {
    const auto it = dirs_.find(host_dir);
    if (it != dirs_.end()) it->second.stale = true;
    found_as_itself_.clear();
}

} // namespace dos
