// Operating-system service routines: thin wrappers over the DOS layer with the system's
// text-argument rules (trailing blanks off, longer than 128 refused).
#pragma once

#include "dos/file_system.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace os {

int MAKEDIR(dos::FileSystem& fs, std::string_view path);
int REMOVEDIR(dos::FileSystem& fs, std::string_view path);
int SETDIR(dos::FileSystem& fs, dos::FindRecord& rec, std::string_view pattern);
int NEXTDIR(dos::FileSystem& fs, dos::FindRecord& rec);
int SPOOL(dos::FileSystem& fs, std::string_view file);
// The command tail as DOS kept it: one blank and the arguments joined by blanks.
std::string COMMAND_LINE();
void set_command_line(int argc, char** argv, int first_argument);
std::int64_t GET_FREE(dos::FileSystem& fs, int drive);

} // namespace os
