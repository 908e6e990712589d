// A DOS program's start: its command tail and the DOS view of the drives, rebuilt from what
// the command interpreter handed over (docs/dos-programs.md). Started from a shell, with no
// tail in the environment, the arguments are the tail and the working directory is the
// current DOS directory.
#pragma once

#include "dos/file_system.h"

#include <memory>
#include <string>

namespace archivers {

struct DosStart {
    std::string tail;
    std::unique_ptr<dos::FileSystem> fs;
};

DosStart dos_start(int argc, char** argv);

} // namespace archivers
