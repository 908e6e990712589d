// A large directory's DOS names kept on disk between runs, in the user's cache, so that a
// program given a few names of a directory of a hundred thousand finds them without reading
// it: the names and their two hashed tables as the listing gave them, read in place. A small
// directory has one only while names given before make its names other than a fresh
// listing's, so that the programs started on it find the names that were shown.
//
// An index names a directory (device, inode and birth time) and the moment it was listed
// (the directory's modification and change times then, and when the listing was taken). It
// answers for the directory only while both times stand unchanged and the listing was taken
// after they had settled, which is when the directory holds what was listed; a directory that
// changed since is read again, and its index then only tells which names its host names had,
// so that they keep them. An index is written whole under a fresh name and renamed into place,
// so two programs writing at once leave one whole index; one that cannot be written (no cache,
// a full disk) costs nothing but the speed.
#pragma once

#include "dos/dir_names.h"
#include "dos/name_lookup.h"

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>

namespace dos {

// What the host tells of a directory that says whether its entries changed.
struct DirStamp {
    std::uint64_t dev = 0, ino = 0;
    timespec birth{}; // zero where the file system keeps none
    timespec mtime{}, ctime{};
    std::uint64_t size = 0;
    bool born() const { return birth.tv_sec != 0 || birth.tv_nsec != 0; }
};

// The stamp of a directory, or nullopt with errno set.
std::optional<DirStamp> stamp_of(const std::string& host_dir);

// Whether a listing taken at `read_at` is known to hold a change stamped `changed`: times
// move in clock ticks (and may come from another machine's clock), so a listing taken within
// a tick of a change proves nothing. A tick is a few milliseconds where the file system keeps
// fractions of seconds (this leaves room), two seconds where it keeps whole or even seconds.
bool settled(const timespec& changed, const timespec& read_at);

class NameIndex : public NameLookup {
  public:
    // Directories with fewer names are read whole each time: it costs less than an index.
    static constexpr std::size_t smallest = 4096;

    // The index of this very directory (same device, inode and birth time), or nullptr.
    static std::shared_ptr<const NameIndex> open(const DirStamp& now);
    // Keeps the names of a listing of the directory stamped `before` it was taken at
    // `read_at`; quietly nothing where the cache cannot be written. A directory with fewer
    // names than the smallest gets an index once its names are of its own (names kept from
    // before make them other than a fresh listing's), and keeps it: a program started on it
    // must find the names that were shown.
    static void write(const DirStamp& before, const timespec& read_at, const DirNames& names,
                      bool names_of_its_own = false);

    // Whether the directory still holds what was listed.
    bool current(const DirStamp& now) const;
    // Whether the names kept names given before: a fresh listing may name them otherwise.
    bool kept_given_names() const;

    std::optional<Entry> shown_as(std::string_view dos) const override;
    std::optional<Entry> named(std::string_view host) const override;
    std::vector<Entry> named_without_case(std::string_view name) const override;

    ~NameIndex() override;
    NameIndex(const NameIndex&) = delete;
    NameIndex& operator=(const NameIndex&) = delete;

    struct Layout;

  private:
    NameIndex(const char* map, std::size_t size);
    Entry entry(std::size_t i) const;

    const char* map_;
    std::size_t size_;
    const Layout* head_;
};

} // namespace dos
