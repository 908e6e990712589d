// Line-oriented text files: lines end in CR LF when written; CR LF or LF are accepted when read.
// Every operation sets the file system's last-error code.
#pragma once

#include "dos/file_system.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

class TextFile {
  public:
    explicit TextFile(FileSystem& fs) : fs_(fs) {}
    ~TextFile() { close(); }

    void open(std::string_view name);   // an existing file: error 2 (or 3) when missing
    void create(std::string_view name); // a new, empty file (replaces an existing one)
    void empty();                       // the open file loses its lines
    void add(std::string_view line);    // appends one line
    std::optional<std::string> next();  // the next line, nullopt at the end
    void close();                       // writes the lines back when they changed
    void remove(std::string_view name); // deletes a file by name (closing this one first)
    bool is_open() const { return open_; }

  private:
    FileSystem& fs_;
    std::string name_;
    std::vector<std::string> lines_;
    std::size_t read_pos_ = 0;
    bool open_ = false;
    bool dirty_ = false;
};

} // namespace dos
