// A directory made fresh for one run's work files, that only this user can enter: a name in it
// cannot be planted beforehand or turned into a symlink by anyone else, and a file renamed out
// of it replaces its target whole. Removed with whatever is left in it.
#pragma once

#include <optional>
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

// The one plain file in `dir`, when the directory holds just that: what a program run there
// to write one file made.
std::optional<std::string> only_file(const std::string& dir);

} // namespace archivers
