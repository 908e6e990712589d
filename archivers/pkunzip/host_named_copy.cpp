#include "archivers/pkunzip/host_named_copy.h"

#include "zipfmt/member_copy.h"
#include "zipfmt/member_name_text.h"

#include <algorithm>
#include <cstdio>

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

} // namespace

HostNamedCopy::HostNamedCopy(const Request& r, const std::string& parent) : given_(r) {
    std::vector<const zipfmt::Member*> chosen;
    const bool dirs = archivers::find_switch(*r.tail, 'd').has_value();
    if (r.all_members) {
        for (const auto& m : r.directory->members)
            if (!m.directory() || dirs) chosen.push_back(&m);
    } else {
        for (const auto& m : r.members) chosen.push_back(&m);
    }
    if (std::none_of(chosen.begin(), chosen.end(), [](const auto* m) { return m->named_here(); }))
        return;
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
    if (file.empty() || !zipfmt::copy_members(r.archive, copies, file)) {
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
