// Work on a copy of the archive: a failing run leaves the old archive as it was, and the new
// one replaces it only after it has been written and tested.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace archivers {

class ArchiveWork {
  public:
    // work_dir: where the copy is built (-b), empty for the archive's own directory.
    ArchiveWork(std::string archive, const std::string& work_dir);
    ~ArchiveWork(); // removes the copy unless committed

    const std::string& path() const { return temp_; }
    bool existed() const { return existed_; }
    bool ready() const { return ready_; } // the copy could be made
    // Renames the copy over the archive, after testing it when the run deletes files on the
    // strength of it; false leaves the archive untouched. keep_date (-k) gives the new
    // archive the old one's date.
    bool commit(const std::map<std::string, std::string>& env, bool test_first,
                bool keep_date = false);

  private:
    std::string archive_;
    std::string temp_;
    bool existed_ = false;
    std::int64_t old_date_ = 0; // the archive's modification time, when it existed
    bool ready_ = false;
    bool committed_ = false;
};

// The environment that gives Info-ZIP the password without an argument list: zip reads
// options from ZIPOPT and unzip from UNZIP; a user's own settings there are cleared.
std::map<std::string, std::string> password_env(const std::string& password);
// zip reads a password that begins with "-" from ZIPOPT as another option.
bool zip_takes_password(const std::string& password);

bool copy_file(const std::string& from, const std::string& to);

} // namespace archivers
