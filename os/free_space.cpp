// GET_FREE: the free bytes of a drive, in 64 bits so that a disk above 4 GiB is not wrapped.
#include "os/services.h"

namespace os {

std::int64_t GET_FREE(dos::FileSystem& fs, int drive) {
    return fs.free_space(drive);
}

} // namespace os
