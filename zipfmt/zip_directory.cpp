/*
 * Walks an archive's central directory entry by entry, decoding each into a Member, and derives
 * the ratio, name parts, method, date and time shown for it. The functions that return a whole
 * directory and the streaming one share walk_directory, which reads a file or bytes in memory
 * alike; the former keep the members, the latter hands them on. Damage met on the way ends the
 * walk with nullopt.
 */
#include "zipfmt/zip_directory.h"

#include "zipfmt/byte_source.h"
#include "zipfmt/central_directory.h"
#include "zipfmt/member_name_text.h"
#include "zipfmt/zip_records.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace zipfmt {

namespace {

constexpr std::size_t CENTRAL_SIZE = zipfmt::central::FIXED;

// Each member in turn to `visit`, then the archive's comment; nullopt for damage anywhere in
// the directory, which makes the file no archive.
template <class Visit>
std::optional<std::string> walk_directory(zipfmt::ByteSource& bytes, Visit visit,
                                          const DirectoryStart& begin = {}) {
    const auto directory = zipfmt::find_central_directory(bytes);
    // An entry takes at least its 46 fixed bytes, so a directory of 100 bytes can state at most 2
    // members; a larger count is refused before `begin` hears it.
    if (!directory || directory->entries > (directory->end - directory->start) / CENTRAL_SIZE)
        return std::nullopt;
    if (begin) begin(directory->entries, directory->end - directory->start);
    std::string comment(zipfmt::archive_comment(bytes, directory->end_record));
    std::uint64_t at = directory->start;
    // One Member serves the whole walk, so each pass must set or clear every field: one left out
    // would carry over from the entry before.
    Member m;
    for (std::uint64_t i = 0; i < directory->entries; ++i) {
        zipfmt::CentralEntry entry;
        if (!zipfmt::read_central_entry(bytes, at, directory->shift, entry) ||
            entry.length > directory->end - at)
            return std::nullopt;
        const std::string_view whole = bytes.bytes(at, static_cast<std::size_t>(entry.length));
        if (whole.size() < entry.length) return std::nullopt;
        const char* h = whole.data();
        using namespace zipfmt::central;
        m.made_by = zipfmt::load_le16(h + MADE_BY);
        m.flags = entry.flags;
        m.method = zipfmt::load_le16(h + METHOD);
        m.time = zipfmt::load_le16(h + TIME);
        m.date = zipfmt::load_le16(h + DATE);
        m.crc = zipfmt::load_le32(h + CRC);
        m.packed = entry.sizes.packed;
        m.size = entry.sizes.unpacked;
        m.external_attr = zipfmt::load_le32(h + EXTERNAL);
        m.header_offset = entry.local_at;
        const std::string_view name = whole.substr(FIXED, entry.name_length);
        const std::string_view extra = whole.substr(FIXED + name.size(), entry.extra_length);
        m.name = name;
        // Most names are their own host names: only the others are spelled out.
        if (zipfmt::is_own_host_name(name, m.flags, extra))
            m.text_name.clear();
        else
            m.text_name = zipfmt::member_host_name(name, m.flags, extra);
        // Empty stands for "same as the stored name", which host_name and named_here rely on.
        if (m.text_name == m.name) m.text_name.clear();
        m.comment = whole.substr(FIXED + name.size() + extra.size());
        m.order = i;
        m.central_at = at;
        visit(m);
        at += entry.length;
    }
    return comment;
}

// Members are moved out of the walk as they come; when damage turns up later, those gathered are
// dropped with `dir`.
std::optional<ZipDirectory> read_directory(zipfmt::ByteSource& bytes) {
    ZipDirectory dir;
    auto comment = walk_directory(bytes, [&](Member& m) { dir.members.push_back(std::move(m)); });
    if (!comment) return std::nullopt;
    dir.comment = std::move(*comment);
    return dir;
}

} // namespace

bool Member::named_here() const {
    return !text_name.empty() ||
           std::any_of(name.begin(), name.end(), [](char c) { return c & 0x80; });
}

int ratio_percent(std::uint64_t packed, std::uint64_t size) {
    // Covers an empty member, which would divide by zero, and one that grew, whose saving would be
    // negative.
    if (size == 0 || packed >= size) return 0;
    // Zip64 sizes times 100 do not fit in 64 bits.
    const auto wide = static_cast<unsigned __int128>(packed) * 100 + size / 2;
    // Half the size added before dividing rounds the packed share: 1 of 3 bytes gives (100 + 1) /
    // 3 = 33, so 67 saved.
    return static_cast<int>(100 - static_cast<std::uint64_t>(wide / size));
}

int Member::ratio_percent() const {
    return zipfmt::ratio_percent(packed, size);
}

std::string Member::base_name() const {
    // A directory's stored name ends in the slash, so "docs/" has an empty base name.
    const auto slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

std::string Member::extension() const {
    // Cut to the base name first, so the dot in "v1.2/readme" starts no extension.
    const std::string base = base_name();
    const auto dot = base.find_last_of('.');
    std::string ext = dot == std::string::npos ? "" : base.substr(dot + 1);
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ext;
}

std::optional<ZipDirectory> read_zip_directory(const std::string& host_path) {
    zipfmt::HostFileBytes file(host_path);
    return read_directory(file);
}

std::optional<std::string> each_zip_member(const std::string& host_path,
                                           const std::function<void(const Member&)>& visit,
                                           const DirectoryStart& begin) {
    zipfmt::HostFileBytes file(host_path);
    // The visitor sees the walk's own Member, which the next entry overwrites, so it must copy
    // what it keeps.
    return walk_directory(
        file, [&](const Member& m) { visit(m); }, begin);
}

std::optional<std::string> read_zip_comment(const std::string& host_path) {
    zipfmt::HostFileBytes file(host_path);
    const auto directory = zipfmt::find_central_directory(file);
    if (!directory) return std::nullopt;
    return std::string(zipfmt::archive_comment(file, directory->end_record));
}

std::optional<ZipDirectory> parse_zip_directory(std::string_view archive) {
    zipfmt::MemoryBytes bytes(archive);
    return read_directory(bytes);
}

std::string method_name(std::uint16_t method) {
    switch (method) {
    case 0:
        return "Stored";
    case 1:
        return "Shrunk";
    case 6:
        return "Implode";
    case 8:
        return "DeflatN";
    case 9:
        return "Defl64";
    case 12:
        return "BZip2";
    default:
        return "Unknown";
    }
}

std::string dos_date_text(std::uint16_t date) {
    char buf[16];
    // 0x2821 holds year 20 counted from 1980, month 1 and day 1, shown as 01-01-00.
    std::snprintf(buf, sizeof buf, "%02d-%02d-%02d", (date >> 5) & 15, date & 31,
                  ((date >> 9) + 80) % 100);
    return buf;
}

std::string dos_time_text(std::uint16_t time) {
    char buf[8];
    // 0x6C80 shows as 13:36; the low five bits, the seconds, are dropped.
    std::snprintf(buf, sizeof buf, "%02d:%02d", time >> 11, (time >> 5) & 63);
    return buf;
}

} // namespace zipfmt
