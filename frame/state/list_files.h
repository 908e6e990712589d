// List files: "QIXTMP" & n & ".BAT", one name a line, for the outside programs' "@" syntax.
// A new list file takes the next number that names no file yet, so it never replaces a list
// file this run may still use nor a file of the user's; the end of the run deletes exactly
// the list files this run wrote, wherever they lie.
#pragma once

#include "dos/file_system.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace frame {

class ListFiles {
  public:
    // Writes the lines (CR LF after each) into a new list file in `dir` (a directory with its
    // backslash, or empty for the current directory) and counts it in `count`. Returns its
    // name, dir & "QIXTMP" & n & ".BAT", or nullopt with the error code set.
    std::optional<std::string> write(dos::FileSystem& fs, int& count, std::string_view dir,
                                     const std::vector<std::string>& lines);
    // Deletes every list file this run wrote; one already gone is no error.
    void delete_all(dos::FileSystem& fs);

  private:
    std::vector<std::string> written_; // absolute DOS names
};

} // namespace frame
