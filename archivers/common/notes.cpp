/*
 * Prints one-line notes to standard output through stdio's buffer.
 */
#include "archivers/common/notes.h"

#include <cstdio>

namespace archivers {

void note(const std::string& text) {
    std::printf("Note: %s\n", text.c_str());
}

} // namespace archivers
