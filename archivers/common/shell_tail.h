// The command tail of a DOS program started from a shell, where no command interpreter handed
// one over: the arguments joined as DOS words.
#pragma once

#include "dos/file_system.h"

#include <string>
#include <vector>

namespace archivers {

// Each argument becomes one word after a blank, so " A.ZIP *.TXT" as DOS kept tails. One that
// names an existing host file or directory (or a new one in an existing directory) becomes its
// DOS name, relative where it was relative, so that host names with blanks or characters
// beyond ASCII reach the program as the names it can resolve. Switches ("-v", "/EXIT=3") and
// list files ("@NAMES") stay as typed.
std::string shell_tail(dos::FileSystem& fs, const std::vector<std::string>& args);

} // namespace archivers
