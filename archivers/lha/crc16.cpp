/*
 * Computes a running CRC-16 one byte at a time through a table built at compile time.
 */
#include "archivers/lha/crc16.h"

#include <array>

namespace lha {

namespace {

constexpr std::array<std::uint16_t, 256> TABLE = [] {
    std::array<std::uint16_t, 256> t{};
    for (unsigned i = 0; i < 256; ++i) {
        unsigned c = i;
        // Goes through the bits lowest first; a 1 shifted out folds the polynomial in.
        for (int k = 0; k < 8; ++k) c = c & 1 ? (c >> 1) ^ 0xA001 : c >> 1;
        t[i] = static_cast<std::uint16_t>(c);
    }
    return t;
}();

} // namespace

std::uint16_t crc16_update(std::uint16_t crc, const unsigned char* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
        crc = static_cast<std::uint16_t>(TABLE[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8));
    return crc;
}

} // namespace lha
