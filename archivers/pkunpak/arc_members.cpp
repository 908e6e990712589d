/*
 * Walks an ARC archive from header to header, seeking over the packed data, and records each
 * member's header bytes and data position so that members can be copied out later. The walk
 * succeeds only at the end mark, so a cut-off archive gives nullopt and not a partial list.
 * arc_members reduces the same walk to names.
 */
#include "archivers/pkunpak/arc_members.h"

#include <cstdint>
#include <fstream>

namespace pkunpak {

namespace {

constexpr unsigned char MARK = 0x1A;
constexpr std::size_t NAME_SIZE = ARC_NAME_SIZE;
// Method 1 (the oldest stored form) has no original size field.
constexpr std::size_t OLD_HEADER = 2 + NAME_SIZE + 10;
constexpr std::size_t HEADER = OLD_HEADER + 4;
// Methods from here on are archive information, not members (comments of later tools).
constexpr unsigned char FIRST_INFO_METHOD = 20;

std::uint32_t le32(const unsigned char* p) {
    // The top byte is widened before its shift, because 0x80 << 24 does not fit a signed int.
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

} // namespace

std::optional<std::vector<ArcRecord>> arc_records(const std::string& archive) {
    std::ifstream in(archive, std::ios::binary);
    std::vector<ArcRecord> out;
    for (;;) {
        unsigned char h[HEADER];
        if (!in.read(reinterpret_cast<char*>(h), 2) || h[0] != MARK) return std::nullopt;
        if (h[1] == 0) return out;
        const std::size_t size = h[1] == 1 ? OLD_HEADER : HEADER;
        if (!in.read(reinterpret_cast<char*>(h + 2), static_cast<std::streamsize>(size - 2)))
            return std::nullopt;
        const char* name = reinterpret_cast<const char*>(h + ARC_NAME_AT);
        // A name may fill all 13 bytes without a terminating zero, so the field's size bounds the
        // scan.
        std::size_t len = 0;
        while (len < NAME_SIZE && name[len]) ++len;
        const std::uint32_t packed = le32(h + ARC_NAME_AT + NAME_SIZE);
        if (h[1] < FIRST_INFO_METHOD)
            out.push_back({std::string(name, len), std::string(reinterpret_cast<char*>(h), size),
                           static_cast<std::uint64_t>(in.tellg()), packed});
        // Information records are stepped over here too. A seek beyond the end of the file can
        // succeed; the next two-byte read then fails.
        if (!in.seekg(packed, std::ios::cur)) return std::nullopt;
    }
}

std::optional<std::vector<archivers::MemberInfo>> arc_members(const std::string& archive) {
    const auto records = arc_records(archive);
    if (!records) return std::nullopt;
    std::vector<archivers::MemberInfo> out;
    for (const ArcRecord& r : *records) out.push_back({r.name, false});
    return out;
}

} // namespace pkunpak
