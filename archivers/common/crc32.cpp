/*
 * Computes the CRC-32 of a file in 64 KiB pieces, using a table built on the first call.
 */
#include "archivers/common/crc32.h"

#include <array>
#include <fstream>

namespace archivers {

namespace {

std::array<std::uint32_t, 256> make_table() {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[n] = c;
    }
    return t;
}

} // namespace

std::optional<std::uint32_t> file_crc32(const std::string& host_path) {
    static const std::array<std::uint32_t, 256> table = make_table();
    std::ifstream in(host_path, std::ios::binary);
    if (!in) return std::nullopt;
    std::uint32_t c = 0xFFFFFFFFu;
    char buf[65536];
    // The last, shorter piece makes read() fail yet still has bytes to count, so gcount() is
    // tested too.
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        for (std::streamsize i = 0; i < in.gcount(); ++i)
            c = table[(c ^ static_cast<unsigned char>(buf[i])) & 0xFF] ^ (c >> 8);
        if (!in) break;
    }
    // A read error gives no value, while an empty file gives 0, the initial value inverted.
    if (in.bad()) return std::nullopt;
    return c ^ 0xFFFFFFFFu;
}

} // namespace archivers
