#include "archivers/pkunpak/arc_members.h"

#include <cstdint>
#include <filesystem>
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

ArcRecords arc_records(const std::string& archive) {
    std::ifstream in(archive, std::ios::binary);
    std::error_code ec;
    const std::uint64_t file_size = std::filesystem::file_size(archive, ec);
    ArcRecords out;
    for (;;) {
        unsigned char h[HEADER];
        if (!in.read(reinterpret_cast<char*>(h), 2) || h[0] != MARK) return out;
        out.archive = true;
        if (h[1] == 0) {
            out.whole = true;
            return out;
        }
        const std::size_t size = h[1] == 1 ? OLD_HEADER : HEADER;
        if (!in.read(reinterpret_cast<char*>(h + 2), static_cast<std::streamsize>(size - 2)))
            return out;
        const char* name = reinterpret_cast<const char*>(h + ARC_NAME_AT);
        std::size_t len = 0;
        while (len < NAME_SIZE && name[len]) ++len;
        const std::uint32_t packed = le32(h + ARC_NAME_AT + NAME_SIZE);
        const auto data_at = static_cast<std::uint64_t>(in.tellg());
        if (h[1] < FIRST_INFO_METHOD)
            out.records.push_back({std::string(name, len),
                                   std::string(reinterpret_cast<char*>(h), size), data_at, packed});
        // Data that runs past the end of the file: the archive is cut there.
        if (data_at + packed > file_size || !in.seekg(packed, std::ios::cur)) return out;
    }
}

} // namespace pkunpak
