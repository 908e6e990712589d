// A temporary directory tree for a test, removed afterwards, with helpers to make files.
// Tests map their drives onto it and never touch the real home directory.
#pragma once

#include <string>
#include <string_view>

namespace testkit {

class TempTree {
  public:
    TempTree();
    ~TempTree();
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    const std::string& root() const { return root_; }
    std::string path(std::string_view rel) const { return root_ + "/" + std::string(rel); }
    // Makes a file (and its directories) with the given bytes; returns its host path.
    std::string file(std::string_view rel, std::string_view bytes = "");
    std::string dir(std::string_view rel);
    std::string read(std::string_view rel) const;
    bool exists(std::string_view rel) const;

  private:
    std::string root_;
};

} // namespace testkit
