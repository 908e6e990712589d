/*
 * Turns a raw tail into the program's argument; a host path with no DOS form passes through
 * unchanged.
 */
#include "frame/command_tail.h"

namespace frame {

std::string program_argument(dos::FileSystem& fs, std::string_view tail) {
    if (tail.size() < 2) return {};
    std::string arg(tail.substr(1));
    if (arg.front() != '/') return arg;
    std::optional<std::string> dos = fs.dos_path(arg);
    if (!dos) return arg;
    if (dos->back() != '\\') *dos += '\\';
    return *dos;
}

} // namespace frame
