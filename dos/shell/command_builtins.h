// The built-in commands of the interpreter, one table from name to handler.
#pragma once

#include "dos/shell/command_context.h"
#include "dos/shell/command_parse.h"

#include <optional>
#include <string>

namespace dos {

// Runs a built-in on the tail (as typed, leading blank included); the exit status.
using BuiltinHandler = int (*)(CommandContext& ctx, std::string_view tail);

struct BuiltinCall {
    BuiltinHandler run;
    std::string tail;
};

// The built-in a command word names, without case. As in DOS, a built-in's name may run
// straight into its argument: "CD..", "CD\UTIL", "ECHO.".
std::optional<BuiltinCall> match_builtin(const CommandWord& word);

} // namespace dos
