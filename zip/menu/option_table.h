// Entering a menu, composing the command line from the option table, clearing it.
#pragma once

#include "frame/state/program.h"

#include <string_view>

namespace zip {

enum class Side { Zip, Unzip };

void ENTER_MENU(frame::Program& p, Side side);
void COMPOSE_COMMAND(frame::Program& p, Side side);
void CLEAR_OPTIONS(frame::Program& p, Side side);
void TOGGLE_SWITCH(frame::Program& p, int entry, std::string_view switch_text);

} // namespace zip
