// The lister's two small windows: the message window (any key closes it) and the parameters
// window that R asks in.
#pragma once

#include "frame/state/program.h"

#include <string_view>

namespace lister {

// " Message Window " with the message (42 characters) until a key is pressed.
void show_message(frame::Program& p, std::string_view message);

// "Enter Needed Parameters" over the parameters last typed; false when Esc cancels.
bool ask_parameters(frame::Program& p);

} // namespace lister
