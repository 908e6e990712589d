// What the programs that unpack other formats (LHA, PKUNPAK, UNPACK) share: the archive and
// the destination from the command line, the reading of the archive in a child process that
// writes each file's data into a staging directory, and the delivery of what it read into the
// destination. Nothing asks a question, so a batch never waits on one.
#pragma once

#include "dos/file_system.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace archivers {

// One entry as the archive stores it.
struct Entry {
    enum class Kind : char { file = 'F', directory = 'D', link = 'L', other = 'O' };
    Kind kind = Kind::file;
    std::string name;   // as stored
    std::string target; // a link's target
    bool whole = false; // a file: its data was written whole
    // A file written whole: the CRC-32 of the bytes written, where the reader counted them as
    // it wrote them (then `size` is their count); else the delivery reads the file for it.
    std::optional<std::uint32_t> crc;
    std::uint64_t size = 0;
    // The stored name climbed out with "..", which the format's reader already resolved.
    bool climbs = false;
    // A directory's permission bits and time, where the archive stores them, set after its
    // files; a reader writes a file's data with its own (file_mode()).
    std::optional<unsigned> mode;
    std::optional<std::time_t> mtime;
};

// The permissions a file gets: the stored ones (always readable by this user, so that the
// converter can zip it), else those of a file made here.
unsigned file_mode(std::optional<unsigned> stored);

// Where a reader puts what it read: each file's data into data_file() before add(), or a
// small file's whole data handed to add_file(), which makes the file itself (its permissions
// `mode`, its time `mtime`) and fills in the entry's whole, crc and size.
class EntrySink {
  public:
    virtual ~EntrySink() = default;
    virtual std::string data_file() const = 0;
    virtual void add(const Entry& e) = 0;
    virtual void add_file(const Entry& e, std::string data, unsigned mode,
                          std::optional<std::time_t> mtime) = 0;
};

// Members up to this size are read into memory and handed to add_file().
constexpr std::uint64_t SMALL_FILE = 1 << 20;

// How the reading ended.
struct Ending {
    bool archive = true; // the file is an archive of this kind at all
    bool to_end = true;  // read to the archive's proper end
    std::string why;     // when not: what stopped it
};

struct Unpacker {
    const char* name;      // "LHA"
    const char* extension; // added to an archive name without one (".LZH"), or ""
    // Reads every entry of the archive in order; runs in a child process of its own, so
    // whatever a format's library does on a damaged archive stays there.
    Ending (*read)(const std::string& archive, EntrySink& out);
    const char* extracted; // the line for each file written: "%s\tok"
};

constexpr int UNPACK_WARNING = 1; // something was left out or renamed; the rest is whole
constexpr int UNPACK_FAILED = 2;

// words: the archive and, optionally, the destination directory (DOS names).
int unpack(const Unpacker& tool, const std::vector<std::string>& words, dos::FileSystem& fs);

} // namespace archivers
