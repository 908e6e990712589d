// What every archiver program does first: rebuild the DOS view, read its switches, echo the
// command line for -^, and answer -h, -l or a bare call with its texts.
#pragma once

#include "archivers/common/switches.h"
#include "dos/file_system.h"

#include <string>
#include <variant>

namespace archivers {

struct ProgramText {
    const char* name; // as DOS named it: "PKZIP"
    const char* help;
    int bad_parameters; // the exit code for an unknown switch
};

// The parsed tail, or the exit code when the call is already answered.
std::variant<CommandTail, int> open_command(const ProgramText& program, const std::string& tail,
                                            const SwitchGrammar& grammar);

// main() of a DOS program: the tail and the DOS view come from the command interpreter, or
// from the arguments and the working directory when it is started from a shell.
int dos_main(int argc, char** argv, int (*run)(const std::string& tail, dos::FileSystem& fs));

} // namespace archivers
