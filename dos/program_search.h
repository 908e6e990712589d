// Finding the program a command names, the DOS way: a name with a drive or directory is
// looked for there only, a bare name in the current directory and then along PATH; without an
// extension .COM, .EXE and .BAT are tried in that order. Names are compared without case.
#pragma once

#include "dos/file_system.h"

#include <optional>
#include <string>
#include <string_view>

namespace dos {

enum class ProgramKind {
    Dos,   // .COM or .EXE: started with the DOS view in its environment
    Batch, // .BAT: its lines are run by the interpreter
    Host,  // anything else that the host can execute: started with its words as arguments
};

struct FoundProgram {
    ProgramKind kind;
    std::string host_path;
};

// path_list: the value of PATH, DOS entries separated by ";" (C:\UTIL;D:\BIN) or host
// directories separated by ":" (/usr/bin:/bin); host directories that no drive maps are
// searched on the host, a relative entry ("D:", "BIN") is a DOS one.
std::optional<FoundProgram> find_program(FileSystem& fs, std::string_view name,
                                         std::string_view path_list);

// The same without the current directory: a tool the user set up (a file viewer, the pager)
// is found where it is installed, never as a file of that name in the directory being
// worked on, nor along a PATH entry relative to it ("." or "BIN"). A name beginning with "/"
// is a host path.
std::optional<FoundProgram> find_on_path(FileSystem& fs, std::string_view name,
                                         std::string_view path_list);

// A data file of that bare name (the help file) along PATH, looked for in the same
// directories: its host path. Only a regular file counts.
std::optional<std::string> find_file_on_path(FileSystem& fs, std::string_view name,
                                             std::string_view path_list);

} // namespace dos
