/*
 * Computes a file's CRC-32 by passing it to crc32_update in 64 KB pieces.
 */
#include "zipfmt/file_crc32.h"

#include "zipfmt/crc32.h"

#include <fstream>

namespace zipfmt {

std::optional<std::uint32_t> file_crc32(const std::string& host_path) {
    std::ifstream in(host_path, std::ios::binary);
    if (!in) return std::nullopt;
    std::uint32_t c = 0;
    char buf[65536];
    // A short last piece makes read() fail, so gcount() is what still gets it counted.
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        c = zipfmt::crc32_update(c, std::string_view(buf, static_cast<std::size_t>(in.gcount())));
        if (!in) break;
    }
    if (in.bad()) return std::nullopt;
    return c;
}

} // namespace zipfmt
