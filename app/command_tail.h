// The program directory as the command line gives it.
#pragma once

#include "dos/file_system.h"

#include <string>
#include <string_view>

namespace frame {

// The program directory a raw command tail names (its first character is the separating
// blank): the tail from its second character, at most 39 characters. A host path ("/...") is
// taken in its DOS form. A directory typed without its trailing backslash (C:\QIX) gets one,
// so that file names join to it; a bare drive (C:) stays as it is.
std::string program_argument(dos::FileSystem& fs, std::string_view tail);

} // namespace frame
