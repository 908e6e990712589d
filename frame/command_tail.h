// The program directory as the command line gives it.
#pragma once

#include "dos/file_system.h"

#include <string>
#include <string_view>

namespace frame {

// The argument of a raw command tail (its first character is the separating blank): the
// tail from its second character. A host path ("/...") is taken in its DOS form, with the
// trailing backslash the launcher's argument has.
std::string program_argument(dos::FileSystem& fs, std::string_view tail);

} // namespace frame
