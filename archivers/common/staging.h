// An unpacker works in a fresh directory of its own inside the destination, so that what it
// made is known exactly; delivering moves the files and directories into the destination
// under names the DOS view can show and leaves out anything else (links, devices).
#pragma once

#include <string>

namespace archivers {

class Staging {
  public:
    explicit Staging(const std::string& destination);
    ~Staging(); // removes the directory and whatever was not delivered
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;

    bool ready() const { return !path_.empty(); }
    const std::string& path() const { return path_; }
    // false when something was left out or could not be moved; each such name gets a note
    // from `program`.
    bool deliver(const char* program);

  private:
    std::string destination_;
    std::string path_;
};

} // namespace archivers
