// An unpacker's reader works in a fresh directory of its own inside the destination, which no
// one else can enter, so that what it made is known exactly and a name in it cannot be
// planted beforehand; the delivery moves what it made into the destination.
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

  private:
    std::string path_;
};

} // namespace archivers
