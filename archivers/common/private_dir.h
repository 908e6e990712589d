// A directory made fresh for one run's work files, that only this user can enter: a name in it
// cannot be planted beforehand or turned into a symlink by anyone else, and a file renamed out
// of it replaces its target whole. Removed with whatever is left in it.
#pragma once

#include <string>

namespace archivers {

class PrivateDir {
  public:
    // Made in `parent` (the current directory when empty); made() says whether that worked.
    explicit PrivateDir(const std::string& parent);
    ~PrivateDir();
    PrivateDir(const PrivateDir&) = delete;
    PrivateDir& operator=(const PrivateDir&) = delete;

    bool made() const { return !path_.empty(); }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

} // namespace archivers
