/*
 * Loads a whole ZIP file, finds its end record from the back and walks the central directory into
 * a list of members; a record that is cut off or lacks its signature fails the whole read. The
 * rest serves a listing: it sorts members in place and turns their fields into text. Sorting in
 * original order relies on the order number set during reading.
 */
#include "archivers/common/zip_directory.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace archivers {

namespace {

// Works from the highest byte down, so 50 4B 05 06 gives 0x06054b50. The unsigned cast keeps bytes
// from 0x80 up from sign-extending. The caller must have checked that the bytes lie within b.
std::uint32_t le(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return v;
}

constexpr std::uint32_t END_SIG = 0x06054b50;
constexpr std::uint32_t CENTRAL_SIG = 0x02014b50;
constexpr std::size_t END_SIZE = 22;

// The end record lies within the last 64 KiB + 22 bytes (its comment is at most 65535 bytes).
std::optional<std::size_t> find_end(const std::string& b) {
    if (b.size() < END_SIZE) return std::nullopt;
    const std::size_t lowest = b.size() > 65557 ? b.size() - 65557 : 0;
    // Starts at size - 22, the last place a whole record fits, and tries lowest too; the match
    // nearest the file's end wins.
    for (std::size_t at = b.size() - END_SIZE + 1; at-- > lowest;)
        if (le(b, at, 4) == END_SIG) return at;
    return std::nullopt;
}

} // namespace

int Member::ratio_percent() const {
    // An empty member would divide by zero, and one that grew has no saving to show.
    if (size == 0 || packed >= size) return 0;
    // Adding size / 2 rounds the packed share to the nearest percent: 3 bytes of 8 give (300 + 4)
    // / 8 = 38, so the result is 62.
    return static_cast<int>(100 - (packed * 100 + size / 2) / size);
}

std::string Member::base_name() const {
    const auto slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

std::string Member::extension() const {
    // Starts from the base name so that a dot in a directory does not count: "a.b/readme" has no
    // extension.
    const std::string base = base_name();
    const auto dot = base.find_last_of('.');
    std::string ext = dot == std::string::npos ? "" : base.substr(dot + 1);
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ext;
}

std::optional<ZipDirectory> read_zip_directory(const std::string& host_path) {
    std::ifstream in(host_path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto end = find_end(b);
    if (!end) return std::nullopt;
    const std::size_t count = le(b, *end + 10, 2);
    const std::size_t cd_size = le(b, *end + 12, 4);
    const std::size_t comment_len = le(b, *end + 20, 2);
    // Keeps the subtraction below from wrapping when the stated size exceeds what precedes the end
    // record.
    if (*end < cd_size) return std::nullopt;
    // The stated offset is wrong in a self-extracting file whose offsets were not adjusted,
    // so the directory is found from the end record backwards.
    std::size_t at = *end - cd_size;
    ZipDirectory dir;
    // A comment length that runs past the file is cut to the bytes there are.
    dir.comment = b.substr(*end + END_SIZE, std::min(comment_len, b.size() - *end - END_SIZE));
    for (std::size_t i = 0; i < count; ++i) {
        if (at + 46 > b.size() || le(b, at, 4) != CENTRAL_SIG) return std::nullopt;
        Member m;
        m.flags = static_cast<std::uint16_t>(le(b, at + 8, 2));
        m.method = static_cast<std::uint16_t>(le(b, at + 10, 2));
        m.time = static_cast<std::uint16_t>(le(b, at + 12, 2));
        m.date = static_cast<std::uint16_t>(le(b, at + 14, 2));
        m.crc = le(b, at + 16, 4);
        m.packed = le(b, at + 20, 4);
        m.size = le(b, at + 24, 4);
        const std::size_t name_len = le(b, at + 28, 2);
        const std::size_t extra_len = le(b, at + 30, 2);
        const std::size_t note_len = le(b, at + 32, 2);
        m.external_attr = le(b, at + 38, 4);
        if (at + 46 + name_len + extra_len + note_len > b.size()) return std::nullopt;
        m.name = b.substr(at + 46, name_len);
        m.comment = b.substr(at + 46 + name_len + extra_len, note_len);
        m.order = i;
        dir.members.push_back(std::move(m));
        at += 46 + name_len + extra_len + note_len;
    }
    return dir;
}

std::optional<SortKey> sort_key_for(char letter) {
    switch (letter) {
    case 'o':
        return SortKey::Original;
    case 'n':
        return SortKey::Name;
    case 'e':
        return SortKey::Extension;
    case 'p':
        return SortKey::Ratio;
    case 's':
        return SortKey::Size;
    case 'd':
        return SortKey::Date;
    case 'c':
        return SortKey::Crc;
    default:
        return std::nullopt;
    }
}

// Members with equal keys keep the order they came in; reversing flips the whole result, equal
// ones included.
void sort_members(std::vector<Member>& members, SortKey key, bool reverse) {
    auto upper = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    };
    auto less = [&](const Member& a, const Member& b) {
        switch (key) {
        case SortKey::Name:
            return upper(a.base_name()) < upper(b.base_name());
        case SortKey::Extension:
            return a.extension() < b.extension();
        case SortKey::Ratio:
            return a.ratio_percent() < b.ratio_percent();
        case SortKey::Size:
            return a.size < b.size;
        case SortKey::Date:
            // The year is in the date's top bits and the hour in the time's, so the joined numbers
            // compare in time order.
            return (static_cast<std::uint32_t>(a.date) << 16 | a.time) <
                   (static_cast<std::uint32_t>(b.date) << 16 | b.time);
        case SortKey::Crc:
            return a.crc < b.crc;
        case SortKey::Original:
            break;
        }
        return a.order < b.order;
    };
    std::stable_sort(members.begin(), members.end(), less);
    if (reverse) std::reverse(members.begin(), members.end());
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
    // The year counts from 1980: 0x5721 holds month 9, day 1 and year 43, and (43 + 80) % 100
    // makes it "09-01-23".
    std::snprintf(buf, sizeof buf, "%02d-%02d-%02d", (date >> 5) & 15, date & 31,
                  ((date >> 9) + 80) % 100);
    return buf;
}

std::string dos_time_text(std::uint16_t time) {
    char buf[8];
    // The low five bits, the seconds halved, are left out: 0x6C60 gives "13:35".
    std::snprintf(buf, sizeof buf, "%02d:%02d", time >> 11, (time >> 5) & 63);
    return buf;
}

} // namespace archivers
