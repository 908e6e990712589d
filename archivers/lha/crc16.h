// The CRC-16 that LZH headers keep of each member's data (polynomial 0xA001, reflected).
#pragma once

#include <cstddef>
#include <cstdint>

namespace lha {

// Carries a running CRC on over more bytes: start with 0.
std::uint16_t crc16_update(std::uint16_t crc, const unsigned char* bytes, std::size_t size);

} // namespace lha
