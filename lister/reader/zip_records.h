// The ZIP records the reader meets, by their signatures and field offsets.
#pragma once

#include "lister/reader/archive_window.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

namespace lister {

namespace sig {
constexpr std::uint32_t LOCAL = 0x04034B50;   // "PK" 3 4
constexpr std::uint32_t CENTRAL = 0x02014B50; // "PK" 1 2
constexpr std::uint32_t END = 0x06054B50;     // "PK" 5 6
constexpr std::uint32_t ZIP64_END = 0x06064B50;
constexpr std::uint32_t ZIP64_LOCATOR = 0x07064B50;
constexpr std::uint32_t DESCRIPTOR = 0x08074B50;
constexpr std::uint32_t SFX_LARGE = 0x01EF5A4D;    // "MZ", a last page of 0x01EF bytes
constexpr std::uint32_t SFX_SMALL = 0x01765A4D;    // "MZ", a last page of 0x0176 bytes
constexpr std::uint32_t HOST_PROGRAM = 0x464C457F; // 0x7F "ELF": ZIP2EXE's stub
} // namespace sig

constexpr std::uint32_t ZIP64_MARK = 0xFFFFFFFF; // a size held in the Zip64 extra field
constexpr std::uint16_t STREAMED = 0x0008;       // flag: sizes follow the data

struct LocalHeader {
    static constexpr std::size_t SIZE = 30;
    std::uint16_t flags = 0;
    std::uint16_t method = 0;
    std::uint16_t time = 0;
    std::uint16_t date = 0;
    std::uint32_t packed = 0;
    std::uint32_t unpacked = 0;
    std::uint16_t name_length = 0;
    std::uint16_t extra_length = 0;

    bool streamed() const { return flags & STREAMED; }
    bool zip64() const { return packed == ZIP64_MARK || unpacked == ZIP64_MARK; }
};
inline LocalHeader decode_local_header(std::string_view h) {
    const char* p = h.data();
    char whole[LocalHeader::SIZE];
    if (h.size() < LocalHeader::SIZE) {
        // A header cut short by the end of the file reads as zeros past it.
        std::fill(std::copy(h.begin(), h.end(), whole), std::end(whole), '\0');
        p = whole;
    }
    return {load_le16(p + 6),  load_le16(p + 8),  load_le16(p + 10), load_le16(p + 12),
            load_le32(p + 18), load_le32(p + 22), load_le16(p + 26), load_le16(p + 28)};
}

struct Sizes {
    std::uint64_t packed = 0;
    std::uint64_t unpacked = 0;
};
// The sizes in a local header's Zip64 extra field, which holds both.
std::optional<Sizes> local_zip64_sizes(std::string_view extra);

// The data of the Zip64 field (id 1) of an extra block.
std::optional<std::string_view> zip64_field(std::string_view extra);

} // namespace lister
