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

// Whether names kept from before make a directory's names other than a fresh listing's.
bool names_of_its_own(const DirNames& names) {
    if (!names.kept_given_names()) return false;
    std::vector<std::string> hosts;
    hosts.reserve(names.names().size());
    for (const auto& n : names.names()) hosts.emplace_back(n.host);
    const DirNames fresh(hosts);
    for (std::size_t i = 0; i < hosts.size(); ++i)
        if (fresh.names()[i].dos != names.names()[i].dos) return true;
    return false;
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
    if (held && it != dirs_.end() && it->second.names && it->second.checked == hold_ &&
        !it->second.stale)
        return it->second.names;
    const auto st = stamp_of(host_dir);
    if (!st) return nullptr;
    const bool same_dir =
        it != dirs_.end() && it->second.dev == st->dev && it->second.ino == st->ino;
    if (same_dir && it->second.names && !it->second.stale &&
        same_time(it->second.mtime, st->mtime) &&
        (it->second.own_change || settled(it->second.mtime, it->second.read_at))) {
        if (held) it->second.checked = hold_;
        return it->second.names;
    }
    timespec read_at{};
    clock_gettime(CLOCK_REALTIME, &read_at);
    HostListing listing;
    if (!read_listing(host_dir, static_cast<off_t>(st->size), listing)) return nullptr;
    // The names given before keep their host names: those of this run's listing, else those
    // of the directory's index, which other runs gave. An index of the directory as it
    // stands that kept none holds what a fresh listing gives, and costs a lookup a name.
    std::shared_ptr<const NameLookup> previous;
    if (same_dir && it->second.names) {
        previous = it->second.names;
    } else {
        std::shared_ptr<const NameIndex> index = same_dir ? it->second.index : nullptr;
        if (!index && st->born()) index = NameIndex::open(*st);
        if (index && (index->kept_given_names() || !index->current(*st))) previous = index;
    }
    std::shared_ptr<const DirNames> names;
    // Work alongside reads the listing's text until it ends: running out of memory here ends
    // the program rather than freeing the text under it.
    const auto make = [&]() noexcept {
        names = std::make_shared<const DirNames>(std::move(listing), previous.get());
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
    NameIndex::write(*st, read_at, *names,
                     names->names().size() < NameIndex::smallest && names_of_its_own(*names));
    if (it == dirs_.end()) it = dirs_.emplace(host_dir, Entry{}).first;
    Entry& entry = it->second;
    entry.own_change = same_dir && entry.stale;
    entry.names = std::move(names);
    entry.index.reset();
    entry.dev = st->dev;
    entry.ino = st->ino;
    entry.mtime = st->mtime;
    entry.read_at = read_at;
    entry.stale = false;
    entry.checked = held ? hold_ : 0;
    return entry.names;
}

std::shared_ptr<const NameLookup> NameCache::known(const std::string& host_dir) {
    auto it = dirs_.find(host_dir);
    if (it != dirs_.end() && it->second.names) return names(host_dir);
    const bool held = holds_ > 0;
    if (it != dirs_.end() && it->second.stale) return nullptr;
    if (held && it != dirs_.end() && it->second.checked == hold_) return it->second.index;
    if (held && without_index_.contains(host_dir)) return nullptr;
    const auto st = stamp_of(host_dir);
    std::shared_ptr<const NameIndex> index;
    if (st) index = it != dirs_.end() ? it->second.index : NameIndex::open(*st);
    if (!index || !index->current(*st)) {
        if (held) without_index_.insert(host_dir);
        return nullptr;
    }
    if (it == dirs_.end()) it = dirs_.emplace(host_dir, Entry{}).first;
    it->second.index = index;
    it->second.dev = st->dev;
    it->second.ino = st->ino;
    it->second.checked = held ? hold_ : 0;
    return index;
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
    if (--holds_ > 0) return;
    found_as_itself_.clear();
    without_index_.clear();
}

void NameCache::changed(const std::string& host_dir) {
    const auto it = dirs_.find(host_dir);
    if (it != dirs_.end()) it->second.stale = true;
    found_as_itself_.clear();
    without_index_.erase(host_dir);
}

} // namespace dos
