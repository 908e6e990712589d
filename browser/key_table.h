// The browser's keys: every key of the key loop and the command it starts. Letters stand for
// themselves in either case.
#pragma once

#include "browser/browser_state.h"
#include "frame/state/program.h"

#include <span>

namespace browser {

using Command = void (*)(frame::Program& p, Browser& b);

struct KeyCommand {
    int key; // a key code; a letter in upper case
    Command run;
};

std::span<const KeyCommand> key_table();
// The command of a key, or null for a key that does nothing.
Command command_for(int key);

} // namespace browser
