#include "zipfmt/crc32.h"

#include <algorithm>
#include <zlib.h>

namespace zipfmt {

std::uint32_t crc32_update(std::uint32_t crc, std::string_view bytes) {
    // zlib takes a length of at most what an unsigned int holds.
    constexpr std::size_t LONGEST = 1u << 30;
    uLong c = crc;
    for (std::size_t at = 0; at < bytes.size(); at += LONGEST) {
        const std::size_t piece = std::min(LONGEST, bytes.size() - at);
        c = ::crc32(c, reinterpret_cast<const Bytef*>(bytes.data() + at), static_cast<uInt>(piece));
    }
    return static_cast<std::uint32_t>(c);
}

} // namespace zipfmt
