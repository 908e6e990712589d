// The new files a safe replacement fills beside their targets (safe_replace.h), and what
// keeps them from being left behind: each is named with the process id of its run, an
// ending signal that comes while one is filled removes it before the signal takes its course,
// and those of runs no longer alive go when their directory is next written.
#pragma once

#include <string>

namespace dos {

// mkstemp's pattern for a new file beside `target`: ".qix-new-<pid>-XXXXXX" in its directory.
std::string partial_pattern(const std::string& target);

// While it lives, SIGTERM, SIGHUP, SIGINT or SIGQUIT (where not ignored) first remove the
// file, then go on to what they did before. One at a time.
class PartialFile {
  public:
    explicit PartialFile(const std::string& path);
    ~PartialFile();
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;
};

// Removes from a host directory the new files of runs no longer alive: this user's, named by
// partial_pattern with a process id that no process has, untouched for a minute (so that a
// run of another process namespace, whose ids mean other processes, keeps its file).
void remove_dead_partials(const std::string& host_dir);

} // namespace dos
