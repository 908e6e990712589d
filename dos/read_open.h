// Opening a host file for reading. Only regular files are read: a pipe or socket would wait
// for a writer that never comes and a device may never end, so those (shown with the system
// attribute) are refused like a directory.
#pragma once

#include <optional>
#include <string>

namespace dos {

// The descriptor in `fd`; returns 0, or the host error (EISDIR, EACCES for a special file).
int open_for_reading(const std::string& host_path, int& fd);

// A regular host file's bytes, whole; nothing when it cannot be opened or read.
std::optional<std::string> read_host_file(const std::string& host_path);

} // namespace dos
