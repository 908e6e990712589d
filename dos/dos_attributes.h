// DOS attribute bytes and date and time words from host file data.
#pragma once

#include <cstdint>
#include <ctime>
#include <string_view>
#include <sys/stat.h>

namespace dos {

// Who the program runs as, taken once: read-only is "this user cannot write it".
struct Writer {
    uid_t uid;
    gid_t gid;
    bool may_write(const struct stat& st) const;
    static Writer current();
};

// HIDDEN for a dot-name, else 0.
std::uint8_t hidden_name_attr(std::string_view host_name);
// The kind attributes alone (directory, archive for a plain file, system, hidden) from the
// kind a directory listing gives (d_type), which must be neither a link nor unknown.
std::uint8_t kind_attributes(std::string_view host_name, std::uint8_t d_type);

// Directory, read-only, hidden (dot-names), system (devices, sockets, fifos), archive
// (regular files).
std::uint8_t dos_attributes(std::string_view host_name, const struct stat& st, const Writer& w,
                            bool read_only_fs);

struct DosStamp {
    std::uint16_t time = 0;
    std::uint16_t date = 0;
};
// Local time, held to the range the words can carry (1-1-1980 to 31-12-2107).
DosStamp dos_stamp(std::time_t mtime);

// dos_stamp for the many times of one directory: the local time is worked out once per
// quarter hour, since time zones move their offsets only at quarter hours.
class StampCache {
  public:
    DosStamp operator()(std::time_t mtime);

  private:
    std::time_t block_ = -1;
    std::tm local_{};
    bool usable_ = false;
};

} // namespace dos
