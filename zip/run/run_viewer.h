// The file viewer of the setup: found by its path or along PATH, never as a program or batch
// file of its name in the current directory. With no viewer set it is the pager the user
// chose (PAGER, else less), so that the file to be viewed is never run itself.
#pragma once

#include "frame/state/program.h"

#include <string>
#include <string_view>

namespace zip {

struct ViewerCommand {
    std::string program;
    std::string arguments; // with their leading blank
};

ViewerCommand viewer_command(frame::Program& p);

// A full run of the viewer with its own arguments and then the file (none when empty).
void RUN_VIEWER(frame::Program& p, const ViewerCommand& viewer, std::string_view file);

} // namespace zip
