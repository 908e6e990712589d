// The list of what an unpacker read from an archive and where each entry went, for the
// program that started it (the converter proves a new ZIP against it). Asked for by naming a
// file in QIX_MEMBER_LIST; one line per entry in archive order, fields split by a tab:
//   F size crc path      a plain file: bytes on disk and their CRC-32, "-" when not whole
//   D - - path           a directory
//   L - - path target    a link, left out
//   O - - path           anything else left out
//   END whole|cut        whether the archive was read to its proper end
// Paths are relative to the destination, "/" between components, with no control characters.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace archivers {

class MemberList {
  public:
    // crc: nullopt when the file was not written whole. Returns the line's number, by which
    // set_file() gives the file what it turned out to be.
    std::size_t file(const std::string& path, std::uint64_t size, std::optional<std::uint32_t> crc);
    void set_file(std::size_t line, const std::string& path, std::uint64_t size,
                  std::optional<std::uint32_t> crc);
    void directory(const std::string& path);
    void link(const std::string& path, const std::string& target);
    void other(const std::string& path);

    std::string text(bool whole) const;
    // Writes the list to the file QIX_MEMBER_LIST names, replacing it whole; true when the
    // variable is unset or the file was written.
    bool write(bool whole) const;

  private:
    std::vector<std::string> lines_;
};

} // namespace archivers
