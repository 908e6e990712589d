/*
 * Checks, with one table of cases, which DOS error number each of a set of host errno values turns
 * into.
 */
#include "dos/errno_table.h"
#include "dos/errors.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace {

TEST(ErrnoTable, HostErrorsBecomeDosNumbers) {
    struct Case {
        int host;
        bool last;
        int dos;
    };
    // ENOENT is tried with both values of the flag: true gives 2, file not found, and false gives
    // 3, path not found. EPROTO ends in the same general failure as EIO.
    for (const Case& c :
         {Case{0, true, 0}, Case{ENOENT, true, 2}, Case{ENOENT, false, 3}, Case{ENOTDIR, true, 3},
          Case{EACCES, true, 5}, Case{EPERM, true, 5}, Case{EROFS, true, 5}, Case{EISDIR, true, 5},
          Case{EBUSY, true, 5}, Case{ENOTEMPTY, true, 5}, Case{EEXIST, true, 5},
          Case{EMFILE, true, 4}, Case{ENFILE, true, 4}, Case{EXDEV, true, 17},
          Case{ENOMEM, true, 8}, Case{EBADF, true, 6}, Case{ENOSPC, true, dos::err::DISK_FULL},
          Case{EIO, true, dos::err::GENERAL_FAILURE},
          Case{EPROTO, true, dos::err::GENERAL_FAILURE}})
        EXPECT_EQ(dos::dos_error(c.host, c.last), c.dos) << "errno " << c.host;
}

} // namespace
