// Reading an archive's central directory: the member list the stand-ins sort, match and show.
// Only the archive's tail and its central directory are read, in pieces, so memory grows with
// the number of members, never with the data they hold.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zipfmt {

struct Member {
    std::string name; // as stored ('/' separated)
    // The name as UTF-8 text (zipfmt/member_name_text.h), when that is not the stored name.
    std::string text_name;
    std::uint16_t made_by = 0; // the version and host that wrote the member
    std::uint16_t method = 0;
    std::uint16_t flags = 0;
    std::uint32_t crc = 0;
    std::uint64_t packed = 0;
    std::uint64_t size = 0;
    std::uint16_t time = 0; // DOS time and date words
    std::uint16_t date = 0;
    std::uint32_t external_attr = 0;
    // Of the local header in the file: the stated offset, moved as far as bytes put in front
    // of the archive moved its central directory.
    std::uint64_t header_offset = 0;
    std::uint64_t central_at = 0; // of its central directory entry, in the file
    std::string comment;
    std::uint64_t order = 0; // position in the archive

    const std::string& host_name() const { return text_name.empty() ? name : text_name; }
    bool encrypted() const { return flags & 1; }
    bool directory() const { return !name.empty() && name.back() == '/'; }
    // Whether unzip's and zipinfo's own reading of the stored name is not the host name: they
    // turn code page bytes from DOS into another code page and mangle a UTF-8 name, and find a
    // named member only by that reading.
    bool named_here() const;
    int ratio_percent() const; // space saved, 0..100 (below)
    std::string base_name() const;
    std::string extension() const; // after the last dot of the base name, upper case
};

struct ZipDirectory {
    std::vector<Member> members;
    std::string comment;
};

// nullopt when the file is not a readable ZIP archive.
std::optional<ZipDirectory> read_zip_directory(const std::string& host_path);
// Each member in turn, as the central directory is read, for work whose memory must not grow
// with the archive; then the archive's comment, or nullopt when the file is not a readable
// ZIP archive (`visit` may have seen members before the damage). `begin` is told first how
// many members the directory states and how many bytes it takes.
using DirectoryStart = std::function<void(std::uint64_t members, std::uint64_t bytes)>;
std::optional<std::string> each_zip_member(const std::string& host_path,
                                           const std::function<void(const Member&)>& visit,
                                           const DirectoryStart& begin = {});
// The archive's comment alone, read without its directory; nullopt when the file is not a
// ZIP archive.
std::optional<std::string> read_zip_comment(const std::string& host_path);
// The same for an archive's bytes in memory.
std::optional<ZipDirectory> parse_zip_directory(std::string_view archive);

// The space a member saves, 0..100.
int ratio_percent(std::uint64_t packed, std::uint64_t size);

std::string method_name(std::uint16_t method);
std::string dos_date_text(std::uint16_t date); // mm-dd-yy
std::string dos_time_text(std::uint16_t time); // hh:mm

} // namespace zipfmt
