// The work window of the option menus: "Working..." with its blinking dot, a full run of the
// command, then (after_run, e.g. the zip menu's archive test) the "Press any key to
// continue.." prompt over the program's output, a key, a light "CLS", and the window closed.
#pragma once

#include "frame/state/program.h"

#include <string_view>

namespace zip {

void WORK_RUN(frame::Program& p, std::string_view command,
              void (*after_run)(frame::Program&) = nullptr);

} // namespace zip
