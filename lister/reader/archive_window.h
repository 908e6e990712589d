// An archive's bytes read through one buffer that follows the walk forward: the headers of
// small members come out of one buffered pass, and a large member is skipped by a seek that
// reads only a little at the next header.
#pragma once

#include "dos/binary_file.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace lister {

class ArchiveWindow {
  public:
    explicit ArchiveWindow(dos::BinaryFile& file) : file_(file) {}

    // Up to `count` bytes at `at`, fewer at the end of the file; valid until the next call.
    std::string_view bytes(std::uint64_t at, std::size_t count) {
        // Unsigned: a place before the buffer is far past its end.
        const std::uint64_t into = at - start_;
        if (into <= filled_ && count <= filled_ - into) return {buffer_.data() + into, count};
        return refill(at, count);
    }
    std::uint64_t size() const { return file_.size(); }

  private:
    std::string_view refill(std::uint64_t at, std::size_t count);

    static constexpr std::size_t PASS = 256 * 1024; // read ahead while members are small
    static constexpr std::size_t PEEK = 4 * 1024;   // read after seeking over a large one
    // Data longer than this is sought over: one more small read costs less than copying it.
    static constexpr std::size_t SEEK_OVER = 8 * 1024;

    dos::BinaryFile& file_;
    std::vector<char> buffer_;
    std::uint64_t start_ = 0;
    std::size_t filled_ = 0;
};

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

} // namespace lister
