// Directory entries as DOS shows them: the existence test, one entry, a whole directory, the
// entries of a file spec. Only the entries asked for are statted, and for their kinds only
// those whose kind the listing leaves open.
#include "dos/dos_attributes.h"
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
    // Some file systems leave the kind out of their listings and give DT_UNKNOWN.
    return kind == DT_DIR || kind == DT_LNK || kind == DT_UNKNOWN;
}

// Entries up to this many are looked up by their whole paths.
constexpr std::size_t few_entries = 8;

} // namespace

// When statvfs fails the answer is false: a directory that cannot be asked about counts as
// writable.
bool on_read_only_fs(const std::string& host_dir) {
    struct statvfs vfs {};
    return statvfs(host_dir.c_str(), &vfs) == 0 && (vfs.f_flag & ST_RDONLY);
}

// Looks one entry up and turns its stat into DOS attributes, stamp and size. A relative host is
// taken from the directory open at `at`; an absolute one ignores it. False means nothing is there,
// and out is then untouched. The caller passes the StampCache so that a run of entries can share
// it.
bool FileSystem::Impl::facts_of(const char* host, std::string_view host_name, bool read_only_fs,
                                EntryFacts& out, StampCache& stamps, int at) const {
    struct stat st {};
    // The link's target is asked first, so a link shows the facts of what it leads to. Only when
    // that fails is the link itself looked at, which keeps a dangling one in the listing.
    const bool found =
        fstatat(at, host, &st, 0) == 0 || fstatat(at, host, &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (!found) return false;
    const bool dangling = S_ISLNK(st.st_mode); // a link to nothing cannot be opened
    out.attr = dangling ? attr::SYSTEM : dos_attributes(host_name, st, writer, read_only_fs);
    const DosStamp stamp = stamps(st.st_mtime);
    out.time = stamp.time;
    out.date = stamp.date;
    // DOS sizes have 32 bits: a file of 5 GiB shows as 4294967295. Whatever is not a regular file
    // shows 0.
    out.size = S_ISREG(st.st_mode) ? static_cast<std::uint32_t>(std::min<std::uint64_t>(
                                         static_cast<std::uint64_t>(st.st_size), UINT32_MAX))
                                   : 0;
    return true;
}

// facts_of with a memory: while names.held() is true, each host path is looked up once and its
// answer, found or not, is given again until forget_held. Outside a hold nothing is remembered and
// the disk is asked at every call.
bool FileSystem::Impl::held_facts_of(const std::string& host_dir, std::string_view name,
                                     bool read_only_fs, EntryFacts& out, StampCache& stamps) {
    std::string host = host_child(host_dir, name);
    if (!names.held()) return facts_of(host.c_str(), name, read_only_fs, out, stamps);
    auto it = held_facts.find(host);
    if (it == held_facts.end()) {
        // Each directory is opened once per hold. A failed open is remembered too, as -1, and its
        // entries are then looked up by their whole paths.
        auto dir = held_dirs.find(host_dir);
        if (dir == held_dirs.end())
            dir = held_dirs
                      .emplace(host_dir, ::open(host_dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC))
                      .first;
        Looked looked;
        // The name is copied into a string because a string_view need not end in a NUL, which
        // facts_of's C string must.
        looked.there = dir->second >= 0
                           ? facts_of(std::string(name).c_str(), name, read_only_fs, looked.facts,
                                      stamps, dir->second)
                           : facts_of(host.c_str(), name, read_only_fs, looked.facts, stamps);
        it = held_facts.emplace(std::move(host), looked).first;
    }
    out = it->second.facts;
    return it->second.there;
}

// Ends what held_facts_of gathered. The descriptors in held_dirs are owned by the map's entries
// and must be closed before it is cleared; a -1 marks a directory that did not open.
void FileSystem::Impl::forget_held() {
    held_facts.clear();
    for (const auto& [dir, fd] : held_dirs)
        if (fd >= 0) ::close(fd);
    held_dirs.clear();
}

// Fills out only when the entry is there; on false it keeps what it held. The names are the
// caller's and are stored as given, while the attributes are worked out from host_name.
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

// The result has one place for each name, in the order of names, so callers can match them by
// index. A name that is not found, or whose directory cannot be opened, has `there` false. Above
// few_entries the views are passed on as C strings, so each must be followed by a NUL.
std::vector<FileSystem::Impl::Looked>
FileSystem::Impl::facts_in(const std::string& host_dir,
                           const std::vector<std::string_view>& names) {
    std::vector<Looked> out(names.size());
    const bool read_only_fs = read_only(host_dir);
    // A few entries are looked up by their whole paths, which costs less than opening the
    // directory for them.
    if (names.size() <= few_entries) {
        // Eight names or fewer go through held_facts_of and so share what a hold remembers; from
        // nine on the disk is asked directly.
        StampCache stamps;
        for (std::size_t i = 0; i < names.size(); ++i)
            out[i].there = held_facts_of(host_dir, names[i], read_only_fs, out[i].facts, stamps);
        return out;
    }
    const int dir = ::open(host_dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return out;
    // Each range writes only its own places in out and has its own StampCache, so the ranges can
    // run at once without a lock.
    side_by_side(names.size(), [&](std::size_t from, std::size_t to) {
        StampCache stamps;
        for (std::size_t i = from; i < to; ++i)
            out[i].there =
                facts_of(names[i].data(), names[i], read_only_fs, out[i].facts, stamps, dir);
    });
    ::close(dir);
    return out;
}

// Reads a directory's names and looks up their facts in the same pass. The facts lie in the order
// the names were read, not in the listing's order: find_entries gets from one to the other through
// each name's `listed`. If the directory does not open here, the names are still asked for and
// facts stays as it came.
std::shared_ptr<const DirNames> FileSystem::Impl::names_with_facts(const std::string& host_dir,
                                                                   std::vector<Looked>& facts) {
    const int dir = ::open(host_dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return names.names(host_dir);
    const bool read_only_fs = read_only(host_dir);
    // prepare sizes the vector before work writes into it, because growing it later would move
    // places that other ranges are writing to.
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
    // close may overwrite errno, so the value the listing left is put back for the caller.
    const int read_error = errno;
    ::close(dir);
    errno = read_error;
    return listing;
}

// Adds to s.found the entries from begin up to end that match the pattern and that the mask lets
// through. Facts already in known are used; the others are gathered first and looked up in one
// call. Positions are kept in rising order.
void FileSystem::Impl::find_entries(Search& s, const std::string& host_dir,
                                    const NamePattern& pattern, std::uint8_t mask,
                                    std::size_t begin, std::size_t end,
                                    const std::vector<Looked>& known) {
    constexpr std::uint8_t shown_kinds = attr::HIDDEN | attr::SYSTEM | attr::DIRECTORY;
    // With dots, places 0 and 1 are "." and "..", so place 2 is the listing's first name. The dots
    // have no place in known and are looked up.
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
            unknown.push_back(looked.size());
            looked.emplace_back();
            hosts.push_back(s.host_at(at));
        }
    }
    if (!hosts.empty()) {
        const std::vector<Looked> fresh = facts_in(host_dir, hosts);
        // unknown[i] is the place in looked that the i-th fresh answer belongs to.
        for (std::size_t i = 0; i < fresh.size(); ++i) looked[unknown[i]] = fresh[i];
    }
    // An entry is kept out when it has a hidden, system or directory bit that the mask lacks: a
    // hidden directory needs both bits in the mask. Other attributes, such as read-only, do not
    // keep it out.
    for (std::size_t i = 0; i < looked.size(); ++i)
        if (looked[i].there && !(looked[i].facts.attr & shown_kinds & ~mask))
            s.found.push_back({positions[i], looked[i].facts});
}

bool FileSystem::exists(std::string_view path) {
    Resolved r;
    error_ = impl_->resolve(path, false, r);
    return error_ == 0;
}

// Resolves the path, finds the DOS name the entry is shown by, then looks up its facts. A drive's
// root has no parts, so both of its names stay blank.
std::optional<DirEntry> FileSystem::stat(std::string_view path) {
    Resolved r;
    error_ = impl_->resolve(path, false, r);
    if (error_ != 0) return std::nullopt;
    const std::string host = impl_->host_of(r);
    std::string dos_name, host_name;
    if (!r.parts.empty()) {
        host_name = r.parts.back();
        const std::string parent = impl_->parent_of(r);
        // The cheapest source of the DOS name comes first: the one resolve found, then a lookup
        // already known. Only if neither serves, and the name does not plainly show as itself, is
        // the parent directory read.
        std::shared_ptr<const NameLookup> dir =
            r.dos_name.empty() ? impl_->names.known(parent) : nullptr;
        if (!r.dos_name.empty()) {
            dos_name = r.dos_name;
        } else if (!dir && !impl_->names.at_hand(parent) && shows_as_itself(host_name)) {
            dos_name = host_name;
        } else {
            if (!dir) dir = impl_->names.names(parent);
            const auto shown = dir ? dir->named(host_name) : std::nullopt;
            // A name the directory's listing does not hold is shown by its host name.
            dos_name = shown ? std::string(shown->dos) : host_name;
        }
    }
    EntryFacts facts;
    StampCache stamps;
    const bool there =
        r.parts.empty()
            ? impl_->facts_of(host.c_str(), host_name, impl_->read_only_entry(r), facts, stamps)
            : impl_->held_facts_of(impl_->parent_of(r), host_name, impl_->read_only_entry(r), facts,
                                   stamps);
    // The path resolved, but the entry itself was not found when its facts were asked for.
    if (!there) {
        error_ = err::FILE_NOT_FOUND;
        return std::nullopt;
    }
    return DirEntry{std::move(dos_name), std::move(host_name), facts.attr,
                    facts.time,          facts.date,           facts.size};
}

std::optional<std::vector<DirEntry>> FileSystem::list(std::string_view dir) {
    return list(dir, "", false);
}

// Gathers the wanted names first, then reads facts only for those that need them, then copies out
// what is there. A blank pattern asks for everything; one without "*" or "?" is an exact name and
// goes through the indexes. With subdirectories, directories are added whether or not they match.
// No match gives an empty vector, not nullopt.
std::optional<std::vector<DirEntry>> FileSystem::list(std::string_view dir,
                                                      std::string_view pattern, bool subdirectories,
                                                      Detail detail) {
    Resolved r;
    error_ = impl_->resolve(dir, false, r);
    // Here the missing thing is the directory itself, which DOS reports as a path that was not
    // found.
    if (error_ == err::FILE_NOT_FOUND) error_ = err::PATH_NOT_FOUND;
    if (error_ != 0) return std::nullopt;
    const std::string host = impl_->host_of(r);
    const bool all = pattern.empty();
    const bool exact = !all && pattern.find_first_of("*?") == std::string_view::npos;
    const NamePattern spec(pattern);
    // The entries to look at, in host-name order: with subdirectories, those that may be
    // directories are kept only if they are.
    struct Wanted {
        // These views point into lookup or listing, which must live until the entries are copied
        // to out.
        std::string_view dos, host;
        bool only_directory;
        std::uint8_t kind = DT_UNKNOWN;
    };
    std::vector<Wanted> wanted;
    // An exact name is found through the lookups, without reading a directory whose index
    // holds it as it stands.
    std::shared_ptr<const NameLookup> lookup =
        exact && !subdirectories ? impl_->names.known(host) : nullptr;
    // Stays null only when a known lookup serves an exact name without subdirectories. That case
    // takes the first branch below, so the other branch can rely on listing.
    std::shared_ptr<const DirNames> listing;
    if (!lookup) lookup = listing = impl_->names.names(host);
    if (!lookup) {
        error_ = err::PATH_NOT_FOUND;
        return std::nullopt;
    }
    if (exact && !subdirectories) {
        // An exact name may be meant as a host name in any case or as a DOS name. One entry can be
        // found both ways, so the finds are sorted by host name and equal neighbours are skipped.
        std::vector<NameLookup::Entry> named = lookup->named_without_case(pattern);
        if (spec.exact_name())
            if (const auto shown = lookup->shown_as(*spec.exact_name())) named.push_back(*shown);
        const auto by_host = [](const NameLookup::Entry& a, const NameLookup::Entry& b) {
            return a.host < b.host;
        };
        std::sort(named.begin(), named.end(), by_host);
        for (std::size_t i = 0; i < named.size(); ++i)
            if (i == 0 || named[i].host != named[i - 1].host)
                wanted.push_back({named[i].dos, named[i].host, false, named[i].kind});
    } else {
        const auto& names = listing->names();
        // The positions of the names asked for, an exact name found through the indexes.
        std::vector<std::size_t> taken;
        if (exact) {
            taken = listing->find_host_without_case(pattern);
            if (spec.exact_name())
                if (const std::size_t at = listing->find_dos(*spec.exact_name());
                    at != DirNames::none)
                    taken.push_back(at);
            // The walk below steps through taken alongside the names, which works only if the
            // positions rise and none comes twice.
            std::sort(taken.begin(), taken.end());
            taken.erase(std::unique(taken.begin(), taken.end()), taken.end());
        } else if (!all) {
            for (std::size_t i = 0; i < names.size(); ++i)
                if (spec.matches(names[i].dos)) taken.push_back(i);
        }
        // A drive's root has no "." and ".." entries.
        if (all && !r.parts.empty())
            wanted.insert(wanted.end(), {{".", ".", false, DT_DIR}, {"..", "..", false, DT_DIR}});
        if (all || subdirectories) {
            std::size_t next = 0;
            for (std::size_t i = 0; i < names.size(); ++i) {
                // With taken {1, 4}, next waits at place 0 until i is 1, then at place 1 until i
                // is 4. Names passed over are still wanted if they may be directories, marked
                // only_directory.
                const bool named = all || (next < taken.size() && taken[next] == i);
                if (named && !all) ++next;
                if (named || may_be_directory(names[i].kind))
                    wanted.push_back({names[i].dos, names[i].host, !named, names[i].kind});
            }
        } else {
            for (const std::size_t i : taken)
                wanted.push_back({names[i].dos, names[i].host, false, names[i].kind});
        }
    }
    // The entries whose facts are read from the disk: all of them, or for kinds those whose
    // kind the listing leaves open (a link may lead to a directory or to nothing).
    std::vector<Impl::Looked> looked(wanted.size());
    std::vector<std::size_t> unknown;
    std::vector<std::string_view> hosts;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const std::uint8_t kind = wanted[i].kind;
        if (detail == Detail::Full || kind == DT_LNK || kind == DT_UNKNOWN) {
            unknown.push_back(i);
            hosts.push_back(wanted[i].host);
            continue;
        }
        // Only the attributes are known without a look at the disk; time, date and size are not
        // filled in.
        looked[i] = {{.attr = kind_attributes(wanted[i].host, kind)}, true};
    }
    const std::vector<Impl::Looked> read = impl_->facts_in(host, hosts);
    for (std::size_t i = 0; i < read.size(); ++i) looked[unknown[i]] = read[i];
    std::vector<DirEntry> out;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const EntryFacts& f = looked[i].facts;
        // Entries that are gone by now drop out, and so do those wanted only as directories that
        // prove to be something else, such as a link to a file.
        if (!looked[i].there || (wanted[i].only_directory && !(f.attr & attr::DIRECTORY))) continue;
        out.push_back({std::string(wanted[i].dos), std::string(wanted[i].host), f.attr, f.time,
                       f.date, f.size});
    }
    error_ = err::NONE;
    return out;
}

} // namespace dos
