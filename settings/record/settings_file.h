// The settings file QIXCFG.DAT: a short header, the record declaration, then the one record
// CFG (docs/settings-file.md has the bytes). Every operation sets the file system's
// last-error code; a file that is short or not ours reads as nothing and is never changed.
#pragma once

#include "common/fixed_text.h"
#include "dos/file_system.h"
#include "settings/record/config_record.h"

#include <optional>
#include <string>

namespace settings {

// Header: magic (7 bytes), version, field count and record length (16-bit little-endian).
constexpr std::string_view FILE_MAGIC = "QIXCFG\x1A";
constexpr std::uint8_t FILE_VERSION = 1;
constexpr int HEADER_SIZE = 12;

// The container's bytes before the first record: header and record declaration.
std::string file_prologue();

// The settings file's name: a program directory of 39 characters with the backslash added to
// it, and QIXCFG.DAT, whole.
using SettingsFileName = qix::FixedText<50>;

class SettingsFile {
  public:
    // The file is the one named by `name` at the moment it is opened or created.
    SettingsFile(dos::FileSystem& fs, const SettingsFileName& name, ConfigRecord& buffer)
        : fs_(fs), name_(name), buffer_(buffer) {}

    void open();          // error 2 when the file does not exist
    void create();        // a new file with the declaration and no record
    void add();           // appends the record buffer as the next record
    void read_first();    // record 1 into the buffer, opening the file first when closed
    void write_current(); // rewrites the record last read, in place
    void close();
    bool is_open() const { return open_; }

  private:
    std::optional<std::string> read_container();

    dos::FileSystem& fs_;
    const SettingsFileName& name_;
    ConfigRecord& buffer_;
    std::string path_;
    bool open_ = false;
    std::optional<std::string>
        image_; // the file as last read or written, while a record is current
};

} // namespace settings
