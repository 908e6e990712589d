// The bytes of ZIP records: little-endian fields read and written, and a file's bytes read at
// an offset, whole.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <unistd.h>

namespace zipfmt {

// A little-endian field at `p`, all of whose bytes are there.
template <std::size_t Width> std::uint64_t load_le(const char* p) {
    std::uint64_t value = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&value, p, Width);
    } else {
        for (std::size_t i = 0; i < Width; ++i)
            value |= std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
    }
    return value;
}
inline std::uint16_t load_le16(const char* p) {
    return static_cast<std::uint16_t>(load_le<2>(p));
}
inline std::uint32_t load_le32(const char* p) {
    return static_cast<std::uint32_t>(load_le<4>(p));
}
inline std::uint64_t load_le64(const char* p) {
    return load_le<8>(p);
}

// Little-endian fields of a record; bytes beyond its end count as zero, which is how a
// header cut short by the end of the file reads.
std::uint64_t little_endian_cut(std::string_view record, std::size_t at, std::size_t width);
template <std::size_t Width> std::uint64_t little_endian(std::string_view record, std::size_t at) {
    if (at > record.size() || Width > record.size() - at)
        return little_endian_cut(record, at, Width);
    return load_le<Width>(record.data() + at);
}
inline std::uint16_t le16(std::string_view r, std::size_t at) {
    return static_cast<std::uint16_t>(little_endian<2>(r, at));
}
inline std::uint32_t le32(std::string_view r, std::size_t at) {
    return static_cast<std::uint32_t>(little_endian<4>(r, at));
}
inline std::uint64_t le64(std::string_view r, std::size_t at) {
    return little_endian<8>(r, at);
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

} // namespace zipfmt
