/*
 * Turns a host file's type, permissions, name and modification time into DOS attribute bits and
 * packed date and time words. Attributes come either from a full stat, which also settles
 * READ_ONLY, or from the directory entry's type alone. Stamps go through one packing step, with or
 * without the cached local time.
 */
#include "dos/dos_attributes.h"

#include "dos/file_system.h"

#include <algorithm>
#include <dirent.h>
#include <unistd.h>
#include <vector>

namespace dos {

// The first class that matches decides alone, as on the host: an owner without the write bit is
// refused even if the group has it.
bool Writer::may_write(const struct stat& st) const {
    if (uid == 0) return true;
    if (st.st_uid == uid) return st.st_mode & S_IWUSR;
    if (st.st_gid == gid) return st.st_mode & S_IWGRP;
    // Read once per process: the first getgroups call gives the count, the second fills the list,
    // and a failure leaves it empty.
    static const std::vector<gid_t> groups = [] {
        std::vector<gid_t> g(static_cast<std::size_t>(std::max(getgroups(0, nullptr), 0)));
        g.resize(
            static_cast<std::size_t>(std::max(getgroups(static_cast<int>(g.size()), g.data()), 0)));
        return g;
    }();
    if (std::find(groups.begin(), groups.end(), st.st_gid) != groups.end())
        return st.st_mode & S_IWGRP;
    return st.st_mode & S_IWOTH;
}

Writer Writer::current() {
    return {geteuid(), getegid()};
}

std::uint8_t dos_attributes(std::string_view host_name, const struct stat& st, const Writer& w,
                            bool read_only_fs) {
    std::uint8_t a = 0;
    if (S_ISDIR(st.st_mode))
        a |= attr::DIRECTORY;
    else if (S_ISREG(st.st_mode))
        a |= attr::ARCHIVE;
    else
        a |= attr::SYSTEM;
    if (read_only_fs || !w.may_write(st)) a |= attr::READ_ONLY;
    return a | hidden_name_attr(host_name);
}

// Without a stat, READ_ONLY is never set, and an unknown type or a link counts as SYSTEM.
std::uint8_t kind_attributes(std::string_view host_name, std::uint8_t d_type) {
    const std::uint8_t a = d_type == DT_DIR   ? attr::DIRECTORY
                           : d_type == DT_REG ? attr::ARCHIVE
                                              : attr::SYSTEM;
    return a | hidden_name_attr(host_name);
}

std::uint8_t hidden_name_attr(std::string_view host_name) {
    return host_name.size() > 1 && host_name[0] == '.' && host_name != ".." ? attr::HIDDEN : 0;
}

namespace {

// Years outside 1980 to 2107 are clamped, as seven bits hold the year; seconds are stored halved,
// so 59 becomes 29.
DosStamp stamp_of(const std::tm& t) {
    if (t.tm_year < 80) return {0, (1 << 5) | 1};
    if (t.tm_year > 207) return {(23 << 11) | (59 << 5) | 29, (127 << 9) | (12 << 5) | 31};
    return {static_cast<std::uint16_t>(t.tm_hour << 11 | t.tm_min << 5 | t.tm_sec / 2),
            static_cast<std::uint16_t>((t.tm_year - 80) << 9 | (t.tm_mon + 1) << 5 | t.tm_mday)};
}

constexpr std::time_t quarter_hour = 900;

} // namespace

DosStamp dos_stamp(std::time_t mtime) {
    std::tm t{};
    if (!localtime_r(&mtime, &t)) return {0, (1 << 5) | 1};
    return stamp_of(t);
}

DosStamp StampCache::operator()(std::time_t mtime) {
    const std::time_t block = mtime >= 0 ? mtime / quarter_hour : -1;
    if (block < 0) return dos_stamp(mtime);
    if (block != block_) {
        block_ = block;
        const std::time_t start = block * quarter_hour;
        // Usable only if the block starts on a local quarter hour: then at most 14 minutes are
        // added and the hour never carries. For mtime 1000 the block starts at 900, and 100
        // seconds add 1 minute 40.
        usable_ = localtime_r(&start, &local_) && local_.tm_sec == 0 && local_.tm_min % 15 == 0;
    }
    if (!usable_) return dos_stamp(mtime);
    std::tm t = local_;
    const auto into = static_cast<int>(mtime - block * quarter_hour);
    t.tm_min += into / 60;
    t.tm_sec = into % 60;
    return stamp_of(t);
}

} // namespace dos
