// The handlers of the built-in commands that live in files of their own.
#pragma once

#include "dos/shell/command_context.h"

#include <string_view>

namespace dos::builtin {

int DIR(CommandContext& ctx, std::string_view tail);
int PRINT(CommandContext& ctx, std::string_view tail);

} // namespace dos::builtin
