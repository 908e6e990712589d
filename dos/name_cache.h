// The DOS names of every directory the system has looked at, rebuilt only when the directory
// changed, so that reading a large directory again costs one stat. Modification times move in
// clock ticks (and may come from another machine's clock), so a listing taken within a tick
// of the last change proves nothing and is taken again, unless the change was the system's
// own: then the listing taken after it is known to hold it.
#pragma once

#include "dos/dir_names.h"
#include "dos/name_index.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace dos {

// The host path of an entry of a host directory.
std::string host_child(const std::string& dir, std::string_view name);

class NameCache {
  public:
    // Work on the host names of a directory being read, done side by side with making their
    // DOS names: `prepare` with their number, then `work` on stretches of them, in the order
    // of DirNames::Name::listed.
    struct Alongside {
        std::function<void(std::size_t count)> prepare;
        std::function<void(const std::vector<std::string_view>& hosts, std::size_t from,
                           std::size_t to)>
            work;
    };

    // The names of a host directory; nullptr with errno set when it cannot be read. A search
    // keeps the listing it started on even when the directory is read again. `alongside` is
    // done only when the directory is read now, not when its names are at hand.
    std::shared_ptr<const DirNames> names(const std::string& host_dir,
                                          const Alongside* alongside = nullptr);
    // The names of a directory for a few lookups, without reading it: the listing at hand
    // (checked as names() checks it), or else the directory's name index while it holds the
    // directory as it stands; nullptr when neither is there (names() then reads it). While
    // held, an index is checked once.
    std::shared_ptr<const NameLookup> known(const std::string& host_dir);
    // The system changed the directory itself: the next look reads it again (a change
    // within the clock tick of the last one leaves the modification time alone).
    void changed(const std::string& host_dir);
    // Whether the names of the directory were taken in this run, from a listing or an index.
    bool at_hand(const std::string& host_dir) const { return dirs_.contains(host_dir); }
    // Whether a DOS name is known, without reading the directory, to be the host entry
    // spelled the same: one that shows as itself (shows_as_itself) and is there, while no
    // listing of the directory is at hand (one kept from earlier in the run may have given
    // the name to another spelling). While held, each entry is looked up once.
    bool named_as_itself(const std::string& host_dir, const std::string& dos);

    // While held (holds nest), a listing read or checked against the disk since the hold
    // began is taken as it stands, and one taken within the clock tick of a change is not
    // read again: for a program taking in many names at one moment. The system's own
    // changes are still seen at once.
    void hold();
    void release();
    bool held() const { return holds_ > 0; }

  private:
    struct Entry {
        std::uint64_t dev = 0;
        std::uint64_t ino = 0;
        timespec mtime{};
        timespec read_at{}; // when the listing was taken
        bool stale = false;
        bool own_change = false;               // read again after the system's own change
        std::uint64_t checked = 0;             // the hold it was last read or checked in
        std::shared_ptr<const DirNames> names; // or, until the directory is read:
        std::shared_ptr<const NameIndex> index;
    };
    std::map<std::string, Entry, std::less<>> dirs_;
    std::set<std::string, std::less<>> found_as_itself_; // while held
    std::set<std::string, std::less<>> without_index_;   // while held
    int holds_ = 0;
    std::uint64_t hold_ = 0; // the current hold's number, counted from 1
};

} // namespace dos
