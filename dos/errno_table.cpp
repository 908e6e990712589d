/*
 * Translates a host errno into a DOS error number: 0 and ENOENT are settled first, the rest are
 * looked up in a constant table, and a number without a row becomes GENERAL_FAILURE.
 */
#include "dos/errno_table.h"

#include "dos/errors.h"

#include <array>
#include <cerrno>
#include <utility>

namespace dos {
namespace {

// The stated size must follow the rows: too many do not compile, too few leave {0, 0} rows at the
// end.
constexpr std::array<std::pair<int, int>, 21> table = {{
    {ENOTDIR, err::PATH_NOT_FOUND},     {ENAMETOOLONG, err::PATH_NOT_FOUND},
    {ELOOP, err::PATH_NOT_FOUND},       {EMFILE, err::TOO_MANY_OPEN_FILES},
    {ENFILE, err::TOO_MANY_OPEN_FILES}, {EACCES, err::ACCESS_DENIED},
    {EPERM, err::ACCESS_DENIED},        {EROFS, err::ACCESS_DENIED},
    {EISDIR, err::ACCESS_DENIED},       {EBUSY, err::ACCESS_DENIED},
    {ENOTEMPTY, err::ACCESS_DENIED},    {EEXIST, err::ACCESS_DENIED},
    {ETXTBSY, err::ACCESS_DENIED},      {EBADF, err::INVALID_HANDLE},
    {ENOMEM, err::INSUFFICIENT_MEMORY}, {EINVAL, err::INVALID_DATA},
    {EXDEV, err::NOT_SAME_DEVICE},      {ENODEV, err::INVALID_DRIVE},
    {ENOSPC, err::DISK_FULL},           {EDQUOT, err::DISK_FULL},
    {EIO, err::GENERAL_FAILURE},
}};

} // namespace

int dos_error(int host_errno, bool last_component) {
    if (host_errno == 0) return err::NONE;
    // Kept out of the table because its answer depends on the caller's last_component.
    if (host_errno == ENOENT) return last_component ? err::FILE_NOT_FOUND : err::PATH_NOT_FOUND;
    for (const auto& [host, code] : table)
        if (host == host_errno) return code;
    return err::GENERAL_FAILURE;
}

} // namespace dos
