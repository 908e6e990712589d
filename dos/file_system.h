// The DOS view of the Linux file system: drive letters mapped to host directories, a current
// drive and a current directory per drive, 8.3 upper-case names (aliases for host names that
// are not), DOS attributes, date and time words, and DOS error numbers.
// Every service sets the last-error code (0 on success); it stays until the next service call.
#pragma once

#include "dos/errors.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

namespace attr {
constexpr std::uint8_t READ_ONLY = 0x01;
constexpr std::uint8_t HIDDEN = 0x02;
constexpr std::uint8_t SYSTEM = 0x04;
constexpr std::uint8_t VOLUME = 0x08;
constexpr std::uint8_t DIRECTORY = 0x10;
constexpr std::uint8_t ARCHIVE = 0x20;
} // namespace attr

// One directory entry as DOS shows it.
struct DirEntry {
    std::string name;      // the 8.3 name (upper case, or an alias), "." and ".." included
    std::string host_name; // the real name on the host ("." and ".." as themselves)
    std::uint8_t attr = 0;
    std::uint16_t time = 0; // DOS time word
    std::uint16_t date = 0; // DOS date word
    std::uint32_t size = 0;
};

// Drive letter -> host directory. QIX_DRIVES ("C=/home/ann;D=/mnt/usb;Z=/") replaces the
// default table (C: = home, Z: = /).
using DriveTable = std::map<char, std::string>;
DriveTable drives_from_environment();

// The 43-byte DOS find record; bytes 0-20 hold the search state.
struct FindRecord {
    std::array<std::uint8_t, 43> bytes{};
    std::uint8_t attribute() const { return bytes[21]; }
    std::uint16_t time() const { return static_cast<std::uint16_t>(bytes[22] | bytes[23] << 8); }
    std::uint16_t date() const { return static_cast<std::uint16_t>(bytes[24] | bytes[25] << 8); }
    std::uint32_t size() const;
    std::string name() const; // the 13-character blank-padded name field
};

class FileSystem {
  public:
    // The host working directory becomes the current drive and directory (longest mapping).
    FileSystem(DriveTable drives, const std::string& host_cwd);
    ~FileSystem();
    FileSystem(const FileSystem&) = delete;
    FileSystem& operator=(const FileSystem&) = delete;

    // Listings held: while one lasts, each directory is checked against the disk once and
    // its mount asked once whether it is read-only, as a program that takes in a list of
    // names at one moment needs; the system's own changes are still seen at once. Callers
    // that live on hold none, so every look sees the disk as it is.
    class Hold {
      public:
        explicit Hold(FileSystem& fs);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

      private:
        FileSystem& fs_;
    };

    int error() const { return error_; }
    void set_error(int code) { error_ = code; }

    // "C:\WORK", or "C:\" for a root.
    std::string current_dir() const;
    char current_drive() const;
    std::string current_dir_of(char drive) const; // that drive's current directory
    // Accepts a drive prefix, relative paths, "..", a trailing backslash; a bare "D:" changes
    // the current drive. Errors 3 and 15.
    void change_dir(std::string_view path);
    void change_drive(char drive); // error 15 when unmapped

    // A DOS path made absolute: "C:\WORK\A.TXT" (upper case, no "." or "..").
    std::string absolute(std::string_view path) const;
    // The host path of a DOS path; a missing last component resolves to the name as given
    // (upper case) when allow_missing is set. Sets errors 2, 3, 15.
    std::optional<std::string> host_path(std::string_view path, bool allow_missing = false);
    // The DOS form of a host path, if some drive maps it.
    std::optional<std::string> dos_path(std::string_view host_path);
    const DriveTable& drives() const { return drives_; }

    // The existence test / open for reading: error 2 (or 3) when missing.
    bool exists(std::string_view path);
    std::optional<DirEntry> stat(std::string_view path);
    // The whole directory (entries with aliases), sorted by host name; "." and ".." first
    // except in a root.
    std::optional<std::vector<DirEntry>> list(std::string_view dir);
    // The entries a file spec names, sorted by host name, without "." and "..": those whose
    // DOS names match the pattern, or whose host names equal it (ASCII letters without case)
    // when it has no wildcards, and with subdirectories set every directory too. Only these
    // entries are read from the disk. With Detail::Kinds only the names and the kind
    // attributes (directory, hidden, system) are given, from the listing where it tells the
    // kind, so that a program that only picks files does not stat each of them.
    enum class Detail { Full, Kinds };
    std::optional<std::vector<DirEntry>> list(std::string_view dir, std::string_view pattern,
                                              bool subdirectories, Detail detail = Detail::Full);

    // A file already under the destination's name: replaced, or kept with error 5 (decided
    // when the file is put in place, so one that appears after a look is kept too).
    enum class IfTaken { Replace, Keep };
    void copy(std::string_view from, std::string_view to, IfTaken taken = IfTaken::Replace);
    void rename(std::string_view from, std::string_view to, IfTaken taken = IfTaken::Replace);
    void remove(std::string_view path);
    void make_dir(std::string_view path);
    void remove_dir(std::string_view path);

    // Free bytes of a drive: 0 = current, 1 = A:, ...; -1 for an unmapped drive.
    std::int64_t free_space(int drive);

    // Data files read whole and replaced safely (a new file beside it, flushed, renamed over):
    // a crash or a full disk leaves the old or the new file whole.
    std::optional<std::string> read_file(std::string_view path);
    bool write_file(std::string_view path, std::string_view bytes);

    // Find-first/find-next over a DOS pattern with an attribute mask; the list of one
    // enumeration is taken when it starts, each entry's attributes when it is delivered. Return the
    // error code (0, 2, 3, 18).
    int find_first(FindRecord& rec, std::string_view pattern, std::uint8_t mask);
    int find_next(FindRecord& rec);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    DriveTable drives_;
    int error_ = 0;
};

// DOS wildcard matching with the 8 + 3 field rule.
bool wildcard_match(std::string_view pattern, std::string_view name);

} // namespace dos
