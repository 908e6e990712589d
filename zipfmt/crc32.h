// The CRC-32 that ZIP archives keep of members' data and of names.
#pragma once

#include <cstdint>
#include <string_view>

namespace zipfmt {

// Carries a running CRC on over more bytes: start with 0, feed the pieces in order.
std::uint32_t crc32_update(std::uint32_t crc, std::string_view bytes);

} // namespace zipfmt
