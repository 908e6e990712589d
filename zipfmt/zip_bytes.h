// The bytes of ZIP records: little-endian fields read and written, and a file's bytes read at
// an offset, whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/types.h>
#include <unistd.h>

namespace archivers {

// The little-endian field of `bytes` bytes at `b`.
inline std::uint64_t le(const char* b, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[i]);
    return v;
}

// `v` appended to `out` as a little-endian field of `bytes` bytes.
inline void put_le(std::string& out, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(v >> (8 * i) & 0xFF);
}

// Exactly n bytes of the file at `at` into out, however the reads are cut; false when they
// are not all there.
inline bool read_exactly(int fd, std::uint64_t at, std::size_t n, char* out) {
    while (n > 0) {
        const ssize_t got = ::pread(fd, out, n, static_cast<off_t>(at));
        if (got <= 0) return false;
        out += got;
        at += static_cast<std::uint64_t>(got);
        n -= static_cast<std::size_t>(got);
    }
    return true;
}

} // namespace archivers
