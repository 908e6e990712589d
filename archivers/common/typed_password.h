// A password asked for at the terminal, typed twice without echo, as zip asks for one: PKZIP
// asks for it once for all the zip runs and the test of the new archive, where each would ask
// again.
#pragma once

#include <optional>
#include <string>

namespace archivers {

// The password; "" when it was refused or abandoned (a message says why); nullopt when there
// is no terminal to ask at.
std::optional<std::string> ask_password(const char* program);

} // namespace archivers
