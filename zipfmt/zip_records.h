// The ZIP records, by their signatures and field offsets: the local header, the central
// directory entry and the Zip64 field that widens their sizes.
#pragma once

#include "zipfmt/zip_bytes.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

namespace zipfmt {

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

constexpr std::uint32_t ZIP64_MARK = 0xFFFFFFFF; // a value held in the Zip64 field
constexpr std::uint16_t STREAMED = 0x0008;       // flag: sizes follow the data
constexpr std::uint16_t ZIP64_ID = 0x0001;       // the Zip64 field's id in an extra block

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

// The data descriptor after a streamed member's data: with or without its signature, with
// 4- or 8-byte sizes (8 most likely for a Zip64 member). The form after which the next record
// starts is the one. `after` is what follows the data, DESCRIPTOR_LOOK bytes or fewer at the
// end of the file: the longest form and the signature after it, in one look.
constexpr std::size_t DESCRIPTOR_LOOK = 24 + 4;
inline std::uint64_t descriptor_length(std::string_view after, bool zip64) {
    const bool signed_form = le32(after, 0) == sig::DESCRIPTOR;
    std::size_t forms[2] = {signed_form ? 16u : 12u, signed_form ? 24u : 20u};
    if (zip64) std::swap(forms[0], forms[1]);
    for (const std::size_t length : forms) {
        const std::uint32_t next = le32(after, length);
        if (next == sig::LOCAL || next == sig::CENTRAL || next == sig::END ||
            next == sig::ZIP64_END)
            return length;
    }
    return forms[0];
}

// The fixed part of a central directory entry, by field offset.
namespace central {
constexpr std::size_t MADE_BY = 4;
constexpr std::size_t FLAGS = 8;
constexpr std::size_t METHOD = 10;
constexpr std::size_t TIME = 12;
constexpr std::size_t DATE = 14;
constexpr std::size_t CRC = 16;
constexpr std::size_t PACKED = 20;
constexpr std::size_t UNPACKED = 24;
constexpr std::size_t NAME_LENGTH = 28;
constexpr std::size_t EXTRA_LENGTH = 30;
constexpr std::size_t COMMENT_LENGTH = 32;
constexpr std::size_t EXTERNAL = 38;
constexpr std::size_t OFFSET = 42;
constexpr std::size_t FIXED = 46; // bytes before the name
} // namespace central

struct CentralEntry {
    std::uint16_t flags = 0;
    Sizes sizes;
    bool zip64 = false;         // a value came from the Zip64 extra field
    std::uint64_t local_at = 0; // its local header in the file
    std::uint64_t length = 0;   // of the whole entry
    std::uint16_t name_length = 0;
    std::uint16_t extra_length = 0;
};
// The entry at `at`, if a central header starts there and its fixed part is in the source;
// `shift` is added to the stated local-header offset. Inline, and decoded into the caller's
// own record: a streamed archive's walk reads one per member, and a record handed back
// through memory would be copied at another width than it was written.
template <class Source>
[[gnu::always_inline]] inline bool read_central_entry(Source& source, std::uint64_t at,
                                                      std::uint64_t shift, CentralEntry& entry) {
    const std::string_view head = source.bytes(at, central::FIXED);
    if (head.size() < central::FIXED || load_le32(head.data()) != sig::CENTRAL) return false;
    const char* p = head.data();
    const std::uint32_t packed = load_le32(p + central::PACKED);
    const std::uint32_t unpacked = load_le32(p + central::UNPACKED);
    const std::uint32_t offset = load_le32(p + central::OFFSET);
    entry.flags = load_le16(p + central::FLAGS);
    entry.name_length = load_le16(p + central::NAME_LENGTH);
    entry.extra_length = load_le16(p + central::EXTRA_LENGTH);
    entry.length = central::FIXED + entry.name_length + entry.extra_length +
                   load_le16(p + central::COMMENT_LENGTH);
    entry.sizes.packed = packed;
    entry.sizes.unpacked = unpacked;
    entry.local_at = offset;
    entry.zip64 = false;
    if (packed == ZIP64_MARK || unpacked == ZIP64_MARK || offset == ZIP64_MARK) {
        // The Zip64 field holds, in this order, just the values marked in the header.
        const std::string_view field =
            zip64_field(source.bytes(at + central::FIXED + entry.name_length, entry.extra_length))
                .value_or(std::string_view{});
        std::size_t next = 0;
        auto take = [&](std::uint64_t& value) {
            if (value != ZIP64_MARK || next + 8 > field.size()) return;
            value = load_le64(field.data() + next);
            next += 8;
        };
        take(entry.sizes.unpacked);
        take(entry.sizes.packed);
        take(entry.local_at);
        entry.zip64 = next > 0;
    }
    entry.local_at += shift;
    return true;
}

} // namespace zipfmt
