// Directory entries as DOS shows them: the existence test, one entry, a whole directory, the
// entries of a file spec. Only the entries asked for are statted.
#include "dos/dos_name.h"
#include "dos/file_system.h"
#include "dos/file_system_impl.h"
#include "dos/side_by_side.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace dos {
namespace {

// A link or an entry of unknown kind may be a directory; only a stat tells.
bool may_be_directory(std::uint8_t kind) {
    return kind == DT_DIR || kind == DT_LNK || kind == DT_UNKNOWN;
}

// Entries up to this many are looked up by their whole paths.
constexpr std::size_t few_entries = 8;

} // namespace

// When statvfs fails, the file system counts as writable.
bool on_read_only_fs(const std::string& host_dir) {
    struct statvfs vfs {};
    return statvfs(host_dir.c_str(), &vfs) == 0 && (vfs.f_flag & ST_RDONLY);
}

// host is looked up relative to the directory handle at, while host_name serves only to work out
// the attributes. Links are followed first; if that fails, the link itself is examined, so a
// dangling link still gets an entry. On false, out is untouched.
bool FileSystem::Impl::facts_of(const char* host, std::string_view host_name, bool read_only_fs,
                                EntryFacts& out, StampCache& stamps, int at) const {
    struct stat st {};
    const bool found =
        fstatat(at, host, &st, 0) == 0 || fstatat(at, host, &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (!found) return false;
    // A stat that followed links never reports a link, so this is true only when the second lookup
    // was the one that succeeded.
    const bool dangling = S_ISLNK(st.st_mode); // a link to nothing cannot be opened
    out.attr = dangling ? attr::SYSTEM : dos_attributes(host_name, st, writer, read_only_fs);
    const DosStamp stamp = stamps(st.st_mtime);
    out.time = stamp.time;
    out.date = stamp.date;
    // The size field has 32 bits: a file of 5 GiB shows as 4294967295. Anything but a regular file
    // shows 0.
    out.size = S_ISREG(st.st_mode) ? static_cast<std::uint32_t>(std::min<std::uint64_t>(
                                         static_cast<std::uint64_t>(st.st_size), UINT32_MAX))
                                   : 0;
    return true;
}

// The two names are stored as given and never checked against host, so a caller that needs only
// the attributes can pass empty ones.
bool FileSystem::Impl::entry_of(const std::string& host, std::string dos_name,
                                std::string host_name, bool read_only_fs, DirEntry& out,
                                int at) const {
    EntryFacts facts;
    StampCache stamps;
    if (!facts_of(host.c_str(), host_name, read_only_fs, facts, stamps, at)) return false;
    out.attr = facts.attr;
    out.time = facts.time;
    out.date = facts.date;
    out.size = facts.size;
    out.name = std::move(dos_name);
    out.host_name = std::move(host_name);
    return true;
}

// Result i belongs to names[i]. An entry that cannot be found keeps its place, with there false,
// so callers can walk both lists by one index.
std::vector<FileSystem::Impl::Looked>
FileSystem::Impl::facts_in(const std::string& host_dir,
                           const std::vector<std::string_view>& names) {
    std::vector<Looked> out(names.size());
    const bool read_only_fs = read_only(host_dir);
    // A few entries are looked up by their whole paths, which costs less than opening the
    // directory for them.
    if (names.size() <= few_entries) {
        StampCache stamps;
        for (std::size_t i = 0; i < names.size(); ++i)
            out[i].there = facts_of(host_child(host_dir, names[i]).c_str(), names[i], read_only_fs,
                                    out[i].facts, stamps);
        return out;
    }
    // O_PATH is enough as a starting point for fstatat and does not need read permission on the
    // directory.
    const int dir = ::open(host_dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return out;
    side_by_side(names.size(), [&](std::size_t from, std::size_t to) {
        StampCache stamps;
        // Each stretch has its own StampCache and writes only its own results, so no lock is
        // needed. data() is passed as a C string, so a null must follow each name, as
        // HostListing::add puts there.
        for (std::size_t i = from; i < to; ++i)
            out[i].there =
                facts_of(names[i].data(), names[i], read_only_fs, out[i].facts, stamps, dir);
    });
    ::close(dir);
    return out;
}

// Gathers the facts while the names are being read. facts is indexed by place in the listing as
// read, not by sorted position; find_entries converts through listed. If the directory cannot be
// opened, facts stays as it was.
std::shared_ptr<const DirNames> FileSystem::Impl::names_with_facts(const std::string& host_dir,
                                                                   std::vector<Looked>& facts) {
    const int dir = ::open(host_dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return names.names(host_dir);
    const bool read_only_fs = read_only(host_dir);
    const NameCache::Alongside look{
        .prepare = [&](std::size_t count) { facts.resize(count); },
        .work =
            [&](const std::vector<std::string_view>& hosts, std::size_t from, std::size_t to) {
                StampCache stamps;
                for (std::size_t i = from; i < to; ++i)
                    facts[i].there = facts_of(hosts[i].data(), hosts[i], read_only_fs,
                                              facts[i].facts, stamps, dir);
            },
    };
    auto listing = names.names(host_dir, &look);
    // close may overwrite errno, so the value left by names.names is put back for the caller.
    const int read_error = errno;
    ::close(dir);
    errno = read_error;
    return listing;
}

// Appends to s.found the matching entries from begin up to, but not including, end. Facts in known
// are used as they are; the others are fetched in one batch, and the order of positions is kept.
void FileSystem::Impl::find_entries(Search& s, const std::string& host_dir,
                                    const NamePattern& pattern, std::uint8_t mask,
                                    std::size_t begin, std::size_t end,
                                    const std::vector<Looked>& known) {
    // An entry with one of these attributes appears only if the mask has it too: HIDDEN and
    // DIRECTORY against a mask of DIRECTORY leaves HIDDEN, so the entry is skipped. Other
    // attributes never exclude one.
    constexpr std::uint8_t shown_kinds = attr::HIDDEN | attr::SYSTEM | attr::DIRECTORY;
    // With dots, two places come before the names, so names()[0] is at place 2. The dot entries
    // have no facts in known.
    const std::size_t first_name = s.dots ? 2 : 0;
    std::vector<std::uint32_t> positions;
    std::vector<Looked> looked;
    std::vector<std::size_t> unknown; // places in `looked` still to be looked up
    std::vector<std::string_view> hosts;
    for (std::size_t at = begin; at < end; ++at) {
        if (!pattern.matches(s.dos_at(at))) continue;
        positions.push_back(static_cast<std::uint32_t>(at));
        if (!known.empty() && at >= first_name) {
            looked.push_back(known[s.listing->names()[at - first_name].listed]);
        } else {
            // An empty slot is held in looked so that it stays parallel to positions; the fetched
            // facts are put into it below.
            unknown.push_back(looked.size());
            looked.emplace_back();
            hosts.push_back(s.host_at(at));
        }
    }
    if (!hosts.empty()) {
        const std::vector<Looked> fresh = facts_in(host_dir, hosts);
        for (std::size_t i = 0; i < fresh.size(); ++i) looked[unknown[i]] = fresh[i];
    }
    for (std::size_t i = 0; i < looked.size(); ++i)
        if (looked[i].there && !(looked[i].facts.attr & shown_kinds & ~mask))
            s.found.push_back({positions[i], looked[i].facts});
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
    // A drive's root has no parts, so both of its names stay empty.
    if (!r.parts.empty()) {
        host_name = r.parts.back();
        const std::string parent = impl_->parent_of(r);
        // A name that shows as itself needs no listing, which spares reading the whole parent
        // directory unless its names are at hand already.
        if (!impl_->names.at_hand(parent) && shows_as_itself(host_name)) {
            dos_name = host_name;
        } else {
            const auto dir = impl_->names.names(parent);
            const std::string* shown = dir ? dir->dos_of(host_name) : nullptr;
            dos_name = shown ? *shown : host_name;
        }
    }
    DirEntry e;
    if (!impl_->entry_of(host, dos_name, host_name, impl_->read_only_entry(r), e)) {
        error_ = err::FILE_NOT_FOUND;
        return std::nullopt;
    }
    return e;
}

std::optional<std::vector<DirEntry>> FileSystem::list(std::string_view dir) {
    return list(dir, "", false);
}

// An empty pattern takes every name. With subdirectories, directories that do not match the
// pattern are returned as well.
std::optional<std::vector<DirEntry>>
FileSystem::list(std::string_view dir, std::string_view pattern, bool subdirectories) {
    Resolved r;
    error_ = impl_->resolve(dir, false, r);
    if (error_ == err::FILE_NOT_FOUND) error_ = err::PATH_NOT_FOUND;
    if (error_ != 0) return std::nullopt;
    const std::string host = impl_->host_of(r);
    const auto listing = impl_->names.names(host);
    if (!listing) {
        error_ = err::PATH_NOT_FOUND;
        return std::nullopt;
    }
    const bool all = pattern.empty();
    const NamePattern spec(pattern);
    const auto& names = listing->names();
    // The positions of the names asked for, an exact name found through the indexes.
    std::vector<std::size_t> taken;
    // Without wildcards the text may be a host name in any case or a DOS name. One entry can be
    // found both ways, so duplicates are removed, and the walk below needs ascending positions.
    if (!all && pattern.find_first_of("*?") == std::string_view::npos) {
        taken = listing->find_host_without_case(pattern);
        if (spec.exact_name())
            if (const std::size_t at = listing->find_dos(*spec.exact_name()); at != DirNames::none)
                taken.push_back(at);
        std::sort(taken.begin(), taken.end());
        taken.erase(std::unique(taken.begin(), taken.end()), taken.end());
    } else if (!all) {
        // Wildcards are matched against DOS names only.
        for (std::size_t i = 0; i < names.size(); ++i)
            if (spec.matches(names[i].dos)) taken.push_back(i);
    }
    // The entries to look at, in host-name order: with subdirectories, those that may be
    // directories are kept only if they are.
    struct Wanted {
        // These views borrow from listing or from literals, so listing must stay alive until the
        // entries are copied out.
        std::string_view dos, host;
        bool only_directory;
    };
    std::vector<Wanted> wanted;
    // A drive's root has no "." and ".." entries.
    if (all && !r.parts.empty())
        wanted.insert(wanted.end(), {{".", ".", false}, {"..", "..", false}});
    if (all || subdirectories) {
        std::size_t next = 0;
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Walks taken alongside the names: with taken holding 1 and 4, next moves on when i is
            // 1 and then waits for 4. Names in between are kept only as possible directories.
            const bool named = all || (next < taken.size() && taken[next] == i);
            if (named && !all) ++next;
            if (named || may_be_directory(names[i].kind))
                wanted.push_back({names[i].dos, names[i].host, !named});
        }
    } else {
        for (const std::size_t i : taken) wanted.push_back({names[i].dos, names[i].host, false});
    }
    std::vector<std::string_view> hosts;
    hosts.reserve(wanted.size());
    for (const Wanted& w : wanted) hosts.push_back(w.host);
    const std::vector<Impl::Looked> looked = impl_->facts_in(host, hosts);
    std::vector<DirEntry> out;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const EntryFacts& f = looked[i].facts;
        // Drops entries that have gone since the names were read, and links or unknown kinds that
        // turned out not to be directories.
        if (!looked[i].there || (wanted[i].only_directory && !(f.attr & attr::DIRECTORY))) continue;
        out.push_back({std::string(wanted[i].dos), std::string(wanted[i].host), f.attr, f.time,
                       f.date, f.size});
    }
    error_ = err::NONE;
    return out;
}

} // namespace dos
