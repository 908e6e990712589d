// A rename that never replaces: the name it gives must be free when the rename happens, not
// only when someone looked, so a file that appears in between is kept.
#pragma once

namespace dos {

// 0, or the errno of the failure: EEXIST when `to` is there (a file, a directory or a link).
// Atomic where the host file system renames without replacing; elsewhere a file is linked
// under the new name and its old name then goes, and only a directory on a file system that
// has neither is renamed after a look that the name is free.
int rename_no_replace(const char* from, const char* to);

} // namespace dos
