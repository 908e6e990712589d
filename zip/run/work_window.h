// The work runs of the option menus and the browser: the "Working..." screen over a full run
// of the command, then (after_run, e.g. the zip menu's archive test) the "Press any key to
// continue.." prompt over the program's output and a key, a light "CLS", and the screen
// closed. With Ending::NoPrompt the "CLS" follows the run at once (the browser's View).
#pragma once

#include "frame/state/program.h"

#include <string_view>

namespace zip {

enum class Ending { Prompt, NoPrompt };

void WORK_RUN(frame::Program& p, std::string_view command,
              void (*after_run)(frame::Program&) = nullptr, Ending ending = Ending::Prompt);

} // namespace zip
