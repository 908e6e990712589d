// Opening a host file for reading. Only regular files are read: a pipe or socket would wait
// for a writer that never comes and a device may never end, so those (shown with the system
// attribute) are refused like a directory.
#pragma once

#include <string>

namespace dos {

// The descriptor in `fd`; returns 0, or the host error (EISDIR, EACCES for a special file).
int open_for_reading(const std::string& host_path, int& fd);

} // namespace dos
