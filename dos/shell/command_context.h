// What a built-in command works with: the DOS state, the interpreter's environment and echo
// state, and its own standard handles (redirections already applied).
#pragma once

#include "dos/file_system.h"
#include "dos/shell/command_environment.h"
#include "dos/shell/command_handles.h"

#include <functional>
#include <string_view>

namespace dos {

struct CommandContext {
    FileSystem& fs;
    Environment& env;
    bool& echo;
    const std::function<void()>& clear_screen;
    Handles io;
    bool output_redirected = false;

    // Bytes as they are, to standard output.
    void write(std::string_view bytes) const;
    // One line of the system's own text (code page 437), shown in the host's text and ended
    // as DOS ends lines.
    void say(std::string_view line) const;
};

// Writes all of bytes to a descriptor (a full disk or closed device just loses the rest).
void write_all(int fd, std::string_view bytes);

} // namespace dos
