// A file opened for binary reading through the DOS view: read bytes, seek, ask the size.
// Every operation sets the file system's last-error code.
#pragma once

#include "dos/file_system.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace dos {

class BinaryFile {
  public:
    explicit BinaryFile(FileSystem& fs) : fs_(fs) {}
    ~BinaryFile() { close(); }
    BinaryFile(const BinaryFile&) = delete;
    BinaryFile& operator=(const BinaryFile&) = delete;

    void open(std::string_view name); // error 2 (or 3) when missing, 5 for a directory
    // Up to `count` bytes from the current position; fewer at the end of the file.
    std::size_t read(void* into, std::size_t count);
    void seek(std::uint64_t position); // from the start of the file
    std::uint64_t position() const { return position_; }
    std::uint64_t size() const { return size_; }
    void close();
    bool is_open() const { return fd_ >= 0; }

  private:
    FileSystem& fs_;
    int fd_ = -1;
    std::uint64_t position_ = 0;
    std::uint64_t size_ = 0;
};

} // namespace dos
