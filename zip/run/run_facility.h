// Running outside programs through the command interpreter. A full run hands the terminal to
// the program and takes it back with the program's output still on the screen; a light run
// (CLS, CD, PRINT /t) does not hand it over. Control always comes back; no caller acts on the
// exit status.
#pragma once

#include "frame/state/program.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zip {

void FULL_RUN(frame::Program& p, std::string_view command);
// A full run of a program found along PATH only, never in the current directory
// (dos::CommandInterpreter::run_from_path), with its tail.
void FULL_RUN_FROM_PATH(frame::Program& p, std::string_view program, std::string_view tail);
// Full runs of several tools the user set up, in one hand-over, so that each one's output
// follows the one before on the terminal as it did on the PC's screen. Each command's first
// word is the program, found as FULL_RUN_FROM_PATH finds it, never in the current directory;
// the rest is its tail. `next` gives the next command (from the second on, RUN_STATUS holds
// the status of the one before), or nothing to end. `environment` ("NAME", value) is set for
// every command of the run.
void FULL_RUNS(frame::Program& p, const std::function<std::optional<std::string>()>& next,
               const std::vector<std::pair<std::string, std::string>>& environment = {});
void LIGHT_RUN(frame::Program& p, std::string_view command);

} // namespace zip
