// An archive's bytes read through one buffer that follows the walk forward: the headers of
// small members come out of one buffered pass, and a large member is skipped by a seek that
// reads only a little at the next header.
#pragma once

#include "dos/binary_file.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace lister {

class ArchiveWindow {
  public:
    explicit ArchiveWindow(dos::BinaryFile& file) : file_(file) {}

    // Up to `count` bytes at `at`, fewer at the end of the file; valid until the next call.
    std::string_view bytes(std::uint64_t at, std::size_t count);
    std::uint64_t size() const { return file_.size(); }

  private:
    static constexpr std::size_t PASS = 64 * 1024; // read ahead while members are small
    static constexpr std::size_t PEEK = 4 * 1024;  // read after skipping a large member

    dos::BinaryFile& file_;
    std::vector<char> buffer_;
    std::uint64_t start_ = 0;
    std::size_t filled_ = 0;
};

// Little-endian fields of a record; bytes beyond its end count as zero, which is how a
// header cut short by the end of the file reads.
std::uint64_t little_endian(std::string_view record, std::size_t at, int width);
inline std::uint16_t le16(std::string_view r, std::size_t at) {
    return static_cast<std::uint16_t>(little_endian(r, at, 2));
}
inline std::uint32_t le32(std::string_view r, std::size_t at) {
    return static_cast<std::uint32_t>(little_endian(r, at, 4));
}
inline std::uint64_t le64(std::string_view r, std::size_t at) {
    return little_endian(r, at, 8);
}

} // namespace lister
