// Starting a program and waiting for it. No shell is involved: the program gets exactly the
// arguments and environment given.
#pragma once

#include "dos/shell/command_handles.h"

#include <string>
#include <vector>

namespace dos {

struct ProgramStart {
    std::string path;              // host path of the program
    std::vector<std::string> argv; // argv[0] included
    std::vector<std::string> env;  // "NAME=value"
    std::string host_cwd;          // its working directory
    Handles io;
};

struct ProgramEnd {
    bool started;
    int status;               // the exit status (128 + signal number when killed by a signal)
    int start_error;          // errno when it could not be started
    bool interrupted = false; // ended by Ctrl-C (SIGINT)
};

ProgramEnd run_program(const ProgramStart& start);

} // namespace dos
