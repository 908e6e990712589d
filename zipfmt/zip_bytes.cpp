/*
 * Reads a little-endian field that runs past its record: width 4 over bytes 34 12 gives 0x1234.
 */
#include "zipfmt/zip_bytes.h"

namespace zipfmt {

std::uint64_t little_endian_cut(std::string_view record, std::size_t at, std::size_t width) {
    std::uint64_t value = 0;
    for (std::size_t i = at; i < record.size() && i - at < width; ++i)
        value |= std::uint64_t{static_cast<unsigned char>(record[i])} << (8 * (i - at));
    return value;
}

} // namespace zipfmt
