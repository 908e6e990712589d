/*
 * Builds the DOS file system and command tail a program starts with, from environment variables if
 * QIX_TAIL is set, otherwise from argv. Both ways begin in the host working directory.
 */
#include "archivers/common/dos_view.h"

#include "archivers/common/shell_tail.h"

#include <algorithm>
#include <cstdlib>
#include <unistd.h>

namespace archivers {

namespace {

std::string env(const std::string& name) {
    const char* v = std::getenv(name.c_str());
    return v ? v : "";
}

std::string host_cwd() {
    char buf[4096];
    return getcwd(buf, sizeof buf) ? buf : "/";
}

} // namespace

DosStart dos_start(int argc, char** argv) {
    DosStart s;
    s.fs = std::make_unique<dos::FileSystem>(dos::drives_from_environment(), host_cwd());
    // A tail that is set but empty still counts; only an unset variable selects argv.
    if (!std::getenv("QIX_TAIL")) {
        s.tail = shell_tail(*s.fs, std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
        return s;
    }
    s.tail = env("QIX_TAIL");
    const std::string current = env("QIX_DRIVE");
    for (const auto& [letter, host] : s.fs->drives()) {
        const std::string dir = env(std::string("QIX_CWD_") + letter);
        if (!dir.empty()) s.fs->change_dir(std::string(1, letter) + ":" + dir);
    }
    if (current.size() == 1) s.fs->change_drive(current[0]);
    // Comes last, so the program starts with error 0 whatever the directory and drive changes
    // left.
    s.fs->set_error(0);
    return s;
}

} // namespace archivers
