#include "archivers/pkunzip/chosen_copy.h"

#include "zipfmt/member_copy.h"
#include "zipfmt/member_name_text.h"

#include <algorithm>
#include <cstdio>
#include <sys/statvfs.h>

namespace pkunzip {

namespace {

constexpr std::uint16_t FAT_HOST = 0;
constexpr std::uint16_t HPFS_HOST = 6;
constexpr std::uint16_t NTFS_HOST = 11;

// unzip reads a name from DOS or OS/2 in its own code page even with bit 11 set; from NTFS it
// takes a flagged name as UTF-8, and the DOS attributes as it takes them from DOS.
std::uint16_t host_for_utf8(std::uint16_t made_by) {
    const std::uint16_t host = made_by >> 8;
    if (host != FAT_HOST && host != HPFS_HOST) return made_by;
    return static_cast<std::uint16_t>(NTFS_HOST << 8 | (made_by & 0xFF));
}

// unzip's own matching, measured at some 4.7 ns for each name it is given and each member
// of the archive, against a copy at some 5 us a member and a nanosecond a byte: the copy is
// made where it costs less than half the matching, and the matching more than 20 ms. It
// takes room beside the files the run writes, so it is made only where it is small and
// leaves most of the room free.
bool cheaper_over_a_copy(const Request& r, const std::vector<const zipfmt::Member*>& chosen,
                         const std::string& parent) {
    constexpr std::uint64_t LARGEST_COPY = 256u << 20;
    if (r.all_members) return false;
    std::uint64_t packed = 0;
    for (const zipfmt::Member* m : chosen) packed += m->packed;
    const double matching_ns =
        4.0 * static_cast<double>(r.archive_members) * static_cast<double>(r.members.size());
    const double copying_ns =
        5'000.0 * static_cast<double>(chosen.size()) + static_cast<double>(packed);
    struct statvfs room {};
    return matching_ns > 20e6 && 2 * copying_ns < matching_ns && packed <= LARGEST_COPY &&
           ::statvfs(parent.c_str(), &room) == 0 &&
           static_cast<std::uint64_t>(room.f_bavail) * room.f_frsize / 4 >= packed;
}

} // namespace

ChosenCopy::ChosenCopy(const Request& r, const std::string& parent) : given_(r) {
    std::vector<const zipfmt::Member*> chosen;
    const bool dirs = archivers::find_switch(*r.tail, 'd').has_value();
    if (r.all_members) {
        for (const auto& m : r.directory->members)
            if (!m.directory() || dirs) chosen.push_back(&m);
    } else {
        for (const auto& m : r.members) chosen.push_back(&m);
    }
    const bool renamed =
        std::any_of(chosen.begin(), chosen.end(), [](const auto* m) { return m->named_here(); });
    if (!renamed && !cheaper_over_a_copy(r, chosen, parent)) return;
    std::vector<zipfmt::MemberCopy> copies;
    copies.reserve(chosen.size());
    for (const zipfmt::Member* m : chosen) {
        zipfmt::MemberCopy c{m, m->host_name(), 0, m->made_by};
        if (m->named_here()) {
            c.set_flags = zipfmt::UTF8_NAME_FLAG;
            c.made_by = host_for_utf8(m->made_by);
        }
        copies.push_back(std::move(c));
    }
    work_.emplace(parent);
    const std::string file = work_->made() ? work_->file("members.zip") : "";
    if (file.empty() || !zipfmt::copy_members(r.archive, copies, file, r.directory->comment)) {
        work_.reset();
        if (!renamed) return; // unzip reads the archive itself, only slower
        std::printf("PKUNZIP: the members named beyond ASCII cannot be copied out of %s\n",
                    r.archive_name.c_str());
        ready_ = false;
        return;
    }
    copied_.members.reserve(copies.size());
    for (const zipfmt::MemberCopy& c : copies) {
        zipfmt::Member m = *c.member;
        m.name = c.name;
        m.text_name.clear();
        m.flags |= c.set_flags;
        m.made_by = c.made_by;
        copied_.members.push_back(std::move(m));
    }
    copied_.comment = r.directory->comment;
    request_ = r;
    request_.archive = file;
    request_.directory = &copied_;
    request_.all_members = true;
    request_.members.clear();
    for (const auto& m : copied_.members)
        if (!m.directory()) request_.members.push_back(m);
}

} // namespace pkunzip
