/*
 * Keeps the DOS names of a host directory in a file of the user's cache, so that a later lookup
 * maps the file and probes its hash tables instead of reading the directory. write() stores a
 * listing under the directory's device and inode numbers, open() maps it back if its layout, size
 * and identity fit, and current() tells whether the directory still stands as it was read. Lookups
 * return views into the mapping, which end with the NameIndex.
 */
#include "dos/name_index.h"

#include "dos/name_slots.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace dos {

// The file: this header, `count` items in host name order, the host names' table and the DOS
// names' table of `slots` slots each, then the host names' text. Native byte order: the index
// never leaves the machine, and the magic tells another layout apart.
struct NameIndex::Layout {
    char magic[8];
    std::uint64_t dev, ino;
    // Seconds, then nanoseconds. The birth time tells the indexed directory from a later one that
    // was given the same inode number.
    std::int64_t birth[2], mtime[2], ctime[2], read_at[2];
    std::uint64_t count, slots, text_size;
    std::uint64_t kept; // DirNames::kept_given_names()
};

namespace {

constexpr char magic[8] = {'Q', 'I', 'X', 'N', 'A', 'M', 'E', '1'};

// host_at counts from the start of the text, not of the file. The fields fill 20 bytes without
// padding, so items go to the file as they lie in memory.
struct Item {
    std::uint32_t host_at;
    std::uint16_t host_len;
    std::uint8_t kind;
    std::uint8_t dos_len;
    char dos[12];
};
static_assert(sizeof(Item) == 20);

using Layout = NameIndex::Layout;

std::uint64_t items_at() {
    return sizeof(Layout);
}
// The parts follow one another without gaps, each offset being the one before plus that part's
// size: with 3 items the host slots begin 60 bytes after the header.
std::uint64_t host_slots_at(const Layout& l) {
    return items_at() + l.count * sizeof(Item);
}
std::uint64_t dos_slots_at(const Layout& l) {
    return host_slots_at(l) + l.slots * sizeof(NameSlot);
}
std::uint64_t text_at(const Layout& l) {
    return dos_slots_at(l) + l.slots * sizeof(NameSlot);
}

void put_time(std::int64_t (&to)[2], const timespec& t) {
    to[0] = t.tv_sec;
    to[1] = t.tv_nsec;
}

bool same_time(const std::int64_t (&a)[2], const timespec& b) {
    return a[0] == b.tv_sec && a[1] == b.tv_nsec;
}

timespec time_of(const std::int64_t (&t)[2]) {
    return {static_cast<time_t>(t[0]), static_cast<long>(t[1])};
}

// The user's cache of name indexes, made when `make` asks; empty when there is none.
std::string cache_dir(bool make) {
    // A relative path in either variable is passed over, as it would mean another place in each
    // working directory.
    std::string base;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && xdg[0] == '/') {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        base = std::string(home) + "/.cache";
    } else {
        return "";
    }
    const std::string dir = base + "/qix-names";
    // The results are not looked at: mkdir also fails when the directory exists, and if it could
    // not be made, write() gives up when its temporary file does not open.
    if (make) {
        ::mkdir(base.c_str(), 0700);
        ::mkdir(dir.c_str(), 0700);
    }
    return dir;
}

std::string index_path(const std::string& dir, std::uint64_t dev, std::uint64_t ino) {
    // Two numbers of up to 16 hex digits, the slash, the dash and the closing zero take 35 bytes
    // at most.
    char name[48];
    std::snprintf(name, sizeof name, "/%llx-%llx", static_cast<unsigned long long>(dev),
                  static_cast<unsigned long long>(ino));
    return dir + name;
}

// The cache keeps the indexes most lately written, up to so many and so much room (an index
// of a million names takes some 80 MB); one left half written by a program that was stopped
// goes the same way.
constexpr std::size_t kept_indexes = 64;
constexpr std::int64_t kept_bytes = 512ll << 20;

void prune(const std::string& dir) {
    struct File {
        std::int64_t written;
        std::int64_t size;
        std::string path;
    };
    std::vector<File> files;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
        struct stat st {};
        // lstat does not follow links, so links and subdirectories are neither counted nor
        // removed.
        if (::lstat(e.path().c_str(), &st) == 0 && S_ISREG(st.st_mode))
            files.push_back({st.st_mtim.tv_sec * 1'000'000'000ll + st.st_mtim.tv_nsec, st.st_size,
                             e.path().string()});
    }
    std::sort(files.begin(), files.end(),
              [](const File& a, const File& b) { return a.written > b.written; });
    std::int64_t room = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        room += files[i].size;
        // The newest file stays whatever its size. Removed files still count towards the room, so
        // past the limit all older ones go: of 300, 100 and 200 MB, newest first, the third brings
        // the sum to 600 and is unlinked.
        if (i > 0 && (i >= kept_indexes || room > kept_bytes)) ::unlink(files[i].path.c_str());
    }
}

// A write may take fewer bytes than asked, so this goes on from where it stopped. An interrupted
// write is tried again; one that takes nothing counts as a failure, so the loop cannot spin.
bool write_all(int fd, const void* data, std::size_t n) {
    const char* p = static_cast<const char*>(data);
    while (n > 0) {
        const ssize_t wrote = ::write(fd, p, n);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        p += wrote;
        n -= static_cast<std::size_t>(wrote);
    }
    return true;
}

} // namespace

// Whether a listing was taken long enough after a change that a further change would have shown
// another time. A time without nanoseconds may come from a file system that keeps whole seconds,
// so it needs a gap of over 2 s, others over 50 ms. Changed at 10.9 s and read at 11.0 s gives 1 s
// less 900 ms, so 100 ms: settled. A reading dated before the change gives a negative gap and is
// not.
bool settled(const timespec& changed, const timespec& read_at) {
    const long long wait_ns = changed.tv_nsec != 0 ? 50'000'000 : 2'000'000'000;
    const long long gap_ns =
        (static_cast<long long>(read_at.tv_sec) - changed.tv_sec) * 1'000'000'000 +
        (read_at.tv_nsec - changed.tv_nsec);
    return gap_ns > wait_ns;
}

std::optional<DirStamp> stamp_of(const std::string& host_dir) {
    struct statx st {};
    // Links are followed, so a link to a directory gets the stamp of the directory itself.
    if (::statx(AT_FDCWD, host_dir.c_str(), AT_STATX_SYNC_AS_STAT, STATX_BASIC_STATS | STATX_BTIME,
                &st) != 0)
        return std::nullopt;
    if (!S_ISDIR(st.stx_mode)) {
        // statx succeeded and left no error, so the reason is set here for callers that read
        // errno.
        errno = ENOTDIR;
        return std::nullopt;
    }
    const auto time = [](const statx_timestamp& t) {
        return timespec{static_cast<time_t>(t.tv_sec), static_cast<long>(t.tv_nsec)};
    };
    DirStamp s;
    s.dev = makedev(st.stx_dev_major, st.stx_dev_minor);
    s.ino = st.stx_ino;
    if (st.stx_mask & STATX_BTIME) s.birth = time(st.stx_btime);
    s.mtime = time(st.stx_mtime);
    s.ctime = time(st.stx_ctime);
    s.size = st.stx_size;
    return s;
}

// Takes over the mapping, which the destructor unmaps. It must hold at least a Layout, since head_
// points at its start; open() checks that before mapping.
NameIndex::NameIndex(const char* map, std::size_t size)
    : map_(map), size_(size), head_(reinterpret_cast<const Layout*>(map)) {}

NameIndex::~NameIndex() {
    ::munmap(const_cast<char*>(map_), size_);
}

std::shared_ptr<const NameIndex> NameIndex::open(const DirStamp& now) {
    const std::string dir = cache_dir(false);
    if (dir.empty()) return nullptr;
    const int fd =
        ::open(index_path(dir, now.dev, now.ino).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    // Only the user's own index, that no one else could have written, is believed.
    const bool own = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
                     !(st.st_mode & 022) &&
                     static_cast<std::uint64_t>(st.st_size) >= sizeof(Layout);
    // The mapping outlasts the descriptor, and also a rename over the path: a reader keeps the old
    // index whole while write() puts a new one in its place.
    void* map =
        own ? ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0)
            : MAP_FAILED;
    ::close(fd);
    if (map == MAP_FAILED) return nullptr;
    // Read as the system reads ahead, the pages around a lookup coming with it: an index no
    // longer in memory (after a restart) is then read in large pieces, where a page a lookup
    // made a thousand names take longer than reading the directory.
    std::shared_ptr<const NameIndex> index(
        new NameIndex(static_cast<const char*>(map), static_cast<std::size_t>(st.st_size)));
    const Layout& l = *index->head_;
    // The counts are bounded before text_at multiplies them, so the sum cannot wrap. The slot test
    // passes powers of two (8 & 7 is 0, 12 & 11 is 8), and the parts must add up to exactly the
    // file's size, which refuses a file cut short.
    const bool whole = std::memcmp(l.magic, magic, sizeof magic) == 0 && l.count < (1ull << 32) &&
                       l.slots >= l.count && l.slots < (1ull << 33) &&
                       (l.slots & (l.slots - 1)) == 0 && l.text_size < (1ull << 32) &&
                       text_at(l) + l.text_size == static_cast<std::uint64_t>(st.st_size);
    if (!whole || l.dev != now.dev || l.ino != now.ino || !same_time(l.birth, now.birth))
        return nullptr;
    return index;
}

bool NameIndex::current(const DirStamp& now) const {
    const Layout& l = *head_;
    // Equal times are not enough, as a change within the same clock tick leaves them alone; the
    // listing must also have been taken well after both. The ctime is compared too because
    // programs can set an mtime back.
    return same_time(l.mtime, now.mtime) && same_time(l.ctime, now.ctime) &&
           settled(now.mtime, time_of(l.read_at)) && settled(now.ctime, time_of(l.read_at));
}

bool NameIndex::kept_given_names() const {
    return head_->kept != 0;
}

// The stamp is taken before the listing is read, so a change during the reading leaves older times
// in the index and current() turns it down. Failures are silent: without an index, the directory
// is simply read again.
void NameIndex::write(const DirStamp& before, const timespec& read_at, const DirNames& names,
                      bool names_of_its_own) {
    const auto& all = names.names();
    // The header has one slot count for both tables, so tables of different sizes cannot be laid
    // out.
    if (names.host_slots().size() != names.dos_slots().size()) return;
    // A small directory's index, once there, follows its names: an older one would lead a
    // program to names this run no longer shows.
    const auto old = open(before);
    if ((all.size() < smallest && !names_of_its_own && !old) || (old && old->current(before)))
        return;
    const std::string dir = cache_dir(true);
    if (dir.empty()) return;
    const std::string path = index_path(dir, before.dev, before.ino);
    // The index is filled under a temporary name beside its final one and then renamed, so open()
    // finds either the old file or the complete new one. mkostemp gives it mode 0600, which passes
    // the permission test there.
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return;
    Layout l{};
    std::memcpy(l.magic, magic, sizeof magic);
    l.dev = before.dev;
    l.ino = before.ino;
    put_time(l.birth, before.birth);
    put_time(l.mtime, before.mtime);
    put_time(l.ctime, before.ctime);
    put_time(l.read_at, read_at);
    l.count = all.size();
    l.slots = names.host_slots().size();
    const std::string_view text = names.text();
    l.text_size = text.size();
    l.kept = names.kept_given_names();
    bool ok = write_all(fd, &l, sizeof l);
    std::vector<Item> items;
    constexpr std::size_t batch = 16384;
    items.reserve(std::min(batch, all.size()));
    for (std::size_t i = 0; ok && i < all.size(); ++i) {
        const DirNames::Name& n = all[i];
        // The host names are views into the listing's text, so the distance between the pointers
        // is the offset to store.
        Item item{static_cast<std::uint32_t>(n.host.data() - text.data()),
                  static_cast<std::uint16_t>(n.host.size()),
                  n.kind,
                  static_cast<std::uint8_t>(std::min<std::size_t>(n.dos.size(), 12)),
                  {}};
        std::copy_n(n.dos.data(), item.dos_len, item.dos);
        items.push_back(item);
        // Items go out in batches to save system calls: 40000 of them make writes of 16384, 16384
        // and 7232. An empty directory writes none.
        if (items.size() == batch || i + 1 == all.size()) {
            ok = write_all(fd, items.data(), items.size() * sizeof(Item));
            items.clear();
        }
    }
    ok = ok &&
         write_all(fd, names.host_slots().data(), names.host_slots().size() * sizeof(NameSlot)) &&
         write_all(fd, names.dos_slots().data(), names.dos_slots().size() * sizeof(NameSlot)) &&
         write_all(fd, text.data(), text.size());
    // close comes first in the test so that the descriptor is closed even after a failed write,
    // and its own error counts as well.
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return;
    }
    prune(dir);
}

// The caller keeps i below count. The end of the host name is added up in 64 bits, since in 32 an
// offset near the top could wrap round and pass the test.
NameLookup::Entry NameIndex::entry(std::size_t i) const {
    Item item;
    std::memcpy(&item, map_ + items_at() + i * sizeof(Item), sizeof item);
    const Layout& l = *head_;
    // An item that points past the text names nothing.
    if (item.host_at + std::uint64_t{item.host_len} > l.text_size || item.dos_len > 12) return {};
    const char* text = map_ + text_at(l);
    // The view must point into the mapping: item is a local copy and is gone when the call
    // returns.
    const char* dos = map_ + items_at() + i * sizeof(Item) + offsetof(Item, dos);
    return {{text + item.host_at, item.host_len}, {dos, item.dos_len}, item.kind};
}

std::optional<NameLookup::Entry> NameIndex::shown_as(std::string_view dos) const {
    const Layout& l = *head_;
    const auto* slots = reinterpret_cast<const NameSlot*>(map_ + dos_slots_at(l));
    Entry found;
    const std::size_t at = probe_slots(slots, l.slots, name_hash(dos), [&](std::size_t i) {
        // A slot read from the file may hold a place past the items, which must be refused before
        // entry() reads there. The test for an empty host drops the blank entry of a bad item,
        // which would otherwise match an empty name.
        if (i >= l.count) return false;
        found = entry(i);
        return !found.host.empty() && found.dos == dos;
    });
    if (at == no_place) return std::nullopt;
    return found;
}

std::optional<NameLookup::Entry> NameIndex::named(std::string_view host) const {
    const Layout& l = *head_;
    const auto* slots = reinterpret_cast<const NameSlot*>(map_ + host_slots_at(l));
    Entry found;
    const std::size_t at = probe_slots(slots, l.slots, name_hash(host), [&](std::size_t i) {
        if (i >= l.count) return false;
        found = entry(i);
        return !found.host.empty() && found.host == host;
    });
    if (at == no_place) return std::nullopt;
    return found;
}

std::vector<NameLookup::Entry> NameIndex::named_without_case(std::string_view name) const {
    const Layout& l = *head_;
    const auto* slots = reinterpret_cast<const NameSlot*>(map_ + host_slots_at(l));
    std::vector<std::size_t> places;
    // The test returns false even on a match, so the probe goes on and gathers each spelling. This
    // relies on name_hash giving the same value to names that differ only in case.
    probe_slots(slots, l.slots, name_hash(name), [&](std::size_t i) {
        if (i < l.count && same_folded(entry(i).host, name)) places.push_back(i);
        return false;
    });
    // Places come in the order of the slots; as the items lie in host name order, sorting the
    // places puts the results in that order.
    std::sort(places.begin(), places.end());
    std::vector<Entry> found;
    for (const std::size_t i : places) found.push_back(entry(i));
    return found;
}

} // namespace dos
