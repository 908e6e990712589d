// Running outside programs through the command interpreter. A full run hands the terminal to
// the program and takes it back with the program's output still on the screen; a light run
// (CLS, CD, PRINT /t) does not hand it over. Control always comes back; no caller acts on the
// exit status.
#pragma once

#include "frame/state/program.h"

#include <string_view>

namespace zip {

void FULL_RUN(frame::Program& p, std::string_view command);
// A full run of a program found along PATH only, never in the current directory
// (dos::CommandInterpreter::run_from_path), with its tail.
void FULL_RUN_FROM_PATH(frame::Program& p, std::string_view program, std::string_view tail);
void LIGHT_RUN(frame::Program& p, std::string_view command);

} // namespace zip
