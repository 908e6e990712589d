// An archive's bytes read through one buffer that follows the walk forward: the headers of
// small members come out of one buffered pass, and a large member is skipped by a seek that
// reads only a little at the next header.
#pragma once

#include "dos/binary_file.h"
#include "zipfmt/byte_source.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace lister {

class ArchiveWindow final : public zipfmt::ByteSource {
  public:
    explicit ArchiveWindow(dos::BinaryFile& file) : file_(file) {}

    // Up to `count` bytes at `at`, fewer at the end of the file; valid until the next call.
    std::string_view bytes(std::uint64_t at, std::size_t count) override {
        // Unsigned: a place before the buffer is far past its end.
        const std::uint64_t into = at - start_;
        if (into <= filled_ && count <= filled_ - into) return {buffer_.data() + into, count};
        return refill(at, count);
    }
    std::uint64_t size() const override { return file_.size(); }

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

} // namespace lister
