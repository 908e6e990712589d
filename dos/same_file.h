// Whether two DOS names lead to one file: the same device and inode once links are followed,
// which two names, an alias or a link to the file cannot hide.
#pragma once

#include "dos/file_system.h"

#include <string_view>

namespace dos {

// False when either name leads to no file. Leaves the last-error code as it was.
bool same_file(FileSystem& fs, std::string_view a, std::string_view b);

} // namespace dos
