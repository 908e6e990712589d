// Finding the help file: as named, then in the directories of PATH.
#pragma once

#include "dos/file_system.h"
#include "frame/ui/ui.h"

#include <string_view>

namespace frame {

// Reads through the DOS view: the DOS name as given, then the bare file name along PATH, in
// the directories the command interpreter searches for programs (DOS ones separated by ";",
// host ones by ":", also outside the drives). `path` is the PATH value.
ui::HelpFileReader help_file_reader(dos::FileSystem& fs, std::string path);

} // namespace frame
