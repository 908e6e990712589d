// Work on a copy of the archive: a failing run leaves the old archive as it was, and the new
// one replaces it only after it has been written and tested.
#pragma once

#include "archivers/common/private_dir.h"

#include <cstdint>
#include <map>
#include <string>
#include <system_error>

namespace archivers {

class ArchiveWork {
  public:
    // work_dir: where the copy is built (-b), empty for the archive's own directory.
    ArchiveWork(std::string archive, const std::string& work_dir);

    const std::string& path() const { return temp_; }
    bool existed() const { return existed_; }
    bool ready() const { return ready_; } // the copy could be made

    enum class Commit { Done, TestFailed, WriteFailed, Abandoned };
    // Renames the copy over the archive, after testing it when the run deletes files on the
    // strength of it; anything but Done leaves the archive untouched and no work file behind.
    // keep_date (-k) gives the new archive the old one's date.
    Commit commit(const std::map<std::string, std::string>& env, bool test_first,
                  bool keep_date = false);
    // Why a commit could not write the archive.
    const std::string& failure() const { return failure_; }

  private:
    std::string archive_;
    PrivateDir dir_;
    std::string temp_;
    bool existed_ = false;
    std::int64_t old_date_ = 0; // the archive's modification time, when it existed
    bool ready_ = false;
    std::string failure_;
};

// The message for a commit that did not replace the archive (empty for Done).
std::string commit_failure_text(const ArchiveWork& work, ArchiveWork::Commit result,
                                const std::string& archive_name);

// The environment that gives Info-ZIP the password without an argument list: zip reads
// options from ZIPOPT and unzip from UNZIP; a user's own settings there are cleared.
std::map<std::string, std::string> password_env(const std::string& password);
// zip reads a password that begins with "-" from ZIPOPT as another option, and one with
// blanks only in quotes, which then cannot hold a quote or a backslash.
bool zip_takes_password(const std::string& password);

// A copy written out to the disk as a new file (never through a name that exists); the
// reason when it could not be made, and then no copy is left.
std::error_code copy_file(const std::string& from, const std::string& to);

} // namespace archivers
