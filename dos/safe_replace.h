// Replacing a host file safely: the new contents go to a file beside it, are flushed to the
// disk and renamed over the old one, so a crash, a full disk or a failed read leaves the old
// file (or none) whole and never a part of the new one.
#pragma once

#include <functional>
#include <string>
#include <sys/stat.h>

namespace dos {

// `fill` writes the contents to the descriptor and returns 0 or an errno. Returns 0 or the
// errno of the failing step. The file gets `mode`, and `mtime` when given. Without `replace`
// a file already there is kept and the result is EEXIST.
int replace_file(const std::string& host_path, mode_t mode, const std::function<int(int)>& fill,
                 const timespec* mtime = nullptr, bool replace = true);
// Every byte from one descriptor to the other; 0 or an errno.
int copy_bytes(int from, int to);
// Writes all of the bytes; 0 or an errno.
int write_all(int fd, const char* data, std::size_t size);
// The mode a new file gets (0666 less the umask).
mode_t new_file_mode();

} // namespace dos
