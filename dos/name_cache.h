// The DOS names of every directory the system has looked at, rebuilt only when the directory
// changed, so that reading a large directory again costs one stat. Modification times move in
// clock ticks (and may come from another machine's clock), so a listing taken within a tick
// of the last change proves nothing and is taken again, unless the change was the system's
// own: then the listing taken after it is known to hold it.
#pragma once

#include "dos/dir_names.h"

#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <sys/types.h>

namespace dos {

class NameCache {
  public:
    // The names of a host directory; nullptr with errno set when it cannot be read. A search
    // keeps the listing it started on even when the directory is read again.
    std::shared_ptr<const DirNames> names(const std::string& host_dir);
    // The system changed the directory itself: the next look reads it again (a change
    // within the clock tick of the last one leaves the modification time alone).
    void changed(const std::string& host_dir);

  private:
    struct Entry {
        dev_t dev = 0;
        ino_t ino = 0;
        timespec mtime{};
        timespec read_at{}; // when the listing was taken
        bool stale = false;
        bool own_change = false; // read again after the system's own change
        std::shared_ptr<const DirNames> names;
    };
    std::map<std::string, Entry, std::less<>> dirs_;
};

} // namespace dos
