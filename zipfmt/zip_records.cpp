/*
 * Finds the Zip64 field among an extra block's id-and-length fields.
 */
#include "zipfmt/zip_records.h"

namespace zipfmt {

std::optional<std::string_view> zip64_field(std::string_view extra) {
    std::size_t at = 0;
    while (at + 4 <= extra.size()) {
        const std::uint16_t id = le16(extra, at);
        const std::size_t length = le16(extra, at + 2);
        // A stated length past the block's end is cut short, so callers check the size.
        const std::string_view data = extra.substr(at + 4, length);
        if (id == ZIP64_ID) return data;
        at += 4 + length;
    }
    return std::nullopt;
}

std::optional<Sizes> local_zip64_sizes(std::string_view extra) {
    const auto field = zip64_field(extra);
    if (!field || field->size() < 16) return std::nullopt;
    // The field stores unpacked before packed; Sizes has packed first.
    return Sizes{le64(*field, 8), le64(*field, 0)};
}

} // namespace zipfmt
