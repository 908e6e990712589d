// An archive's bytes as the ZIP records are read from them: a file through a buffer, or bytes
// already in memory. The walk's own window is one too, final so that its reads stay inline.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zipfmt {

class ByteSource {
  public:
    virtual ~ByteSource() = default;
    // Up to `count` bytes at `at`, fewer at the end; valid until the next call.
    virtual std::string_view bytes(std::uint64_t at, std::size_t count) = 0;
    virtual std::uint64_t size() const = 0;
};

// A host file read in pieces of a quarter megabyte, so that a central directory read entry by
// entry costs a read a piece; an empty source when it is not a regular file that opens.
class HostFileBytes final : public ByteSource {
  public:
    explicit HostFileBytes(const std::string& host_path);
    ~HostFileBytes() override;
    HostFileBytes(const HostFileBytes&) = delete;
    HostFileBytes& operator=(const HostFileBytes&) = delete;
    std::string_view bytes(std::uint64_t at, std::size_t count) override;
    std::uint64_t size() const override { return size_; }

  private:
    int fd_;
    std::uint64_t size_ = 0;
    std::string buffer_;
    std::uint64_t start_ = 0;
};

class MemoryBytes final : public ByteSource {
  public:
    explicit MemoryBytes(std::string_view bytes) : bytes_(bytes) {}
    std::string_view bytes(std::uint64_t at, std::size_t count) override {
        return at >= bytes_.size() ? std::string_view{} : bytes_.substr(at, count);
    }
    std::uint64_t size() const override { return bytes_.size(); }

  private:
    std::string_view bytes_;
};

} // namespace zipfmt
