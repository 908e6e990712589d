// The host file descriptors a command reads and writes: standard input, output and error.
#pragma once

namespace dos {

struct Handles {
    int in = 0;
    int out = 1;
    int err = 2;
};

} // namespace dos
