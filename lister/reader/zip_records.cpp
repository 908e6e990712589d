/*
 * Decodes local headers and walks the extra block's fields, each a two-byte id and a two-byte
 * length before its data, to reach the Zip64 sizes.
 */
#include "lister/reader/zip_records.h"

#include "lister/reader/archive_window.h"

namespace lister {

LocalHeader decode_local_header(std::string_view h) {
    LocalHeader header;
    header.flags = le16(h, 6);
    header.method = le16(h, 8);
    header.time = le16(h, 10);
    header.date = le16(h, 12);
    header.packed = le32(h, 18);
    header.unpacked = le32(h, 22);
    header.name_length = le16(h, 26);
    header.extra_length = le16(h, 28);
    return header;
}

std::optional<std::string_view> zip64_field(std::string_view extra) {
    constexpr std::uint16_t ZIP64_ID = 0x0001;
    std::size_t at = 0;
    while (at + 4 <= extra.size()) {
        const std::uint16_t id = le16(extra, at);
        const std::size_t length = le16(extra, at + 2);
        // A length running past the block yields only the bytes present, so callers must check the
        // size.
        const std::string_view data = extra.substr(at + 4, length);
        if (id == ZIP64_ID) return data;
        at += 4 + length;
    }
    return std::nullopt;
}

std::optional<Sizes> local_zip64_sizes(std::string_view extra) {
    const auto field = zip64_field(extra);
    if (!field || field->size() < 16) return std::nullopt;
    // The field stores the unpacked size first, while Sizes begins with the packed one.
    return Sizes{le64(*field, 8), le64(*field, 0)};
}

} // namespace lister
