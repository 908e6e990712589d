// The command tail the program was started with, kept as DOS kept it.
#include "os/services.h"

#include "common/fixed_text.h"

namespace os {

namespace {

std::string& command_tail() {
    static std::string tail;
    return tail;
}

} // namespace

void set_command_line(int argc, char** argv, int first_argument) {
    std::string tail;
    for (int i = first_argument; i < argc; ++i) {
        tail += ' ';
        tail += argv[i];
    }
    command_tail() = std::string(qix::clip(tail));
}

std::string COMMAND_LINE() {
    return command_tail();
}

} // namespace os
