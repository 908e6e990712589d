// Host error numbers as DOS error numbers.
#pragma once

namespace dos {

// ENOENT is "file not found" for the last component of a path and "path not found" for a
// directory on the way.
int dos_error(int host_errno, bool last_component = true);

} // namespace dos
