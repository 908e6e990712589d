// One-line notes for what the DOS program did that has no equivalent here.
#pragma once

#include <string>

namespace archivers {

void note(const std::string& text);

} // namespace archivers
