/*
 * Turns the raw command tail into a directory prefix that file names can be appended to directly.
 */
#include "app/command_tail.h"

namespace frame {

namespace {

constexpr std::size_t ARGUMENT_LENGTH = 39;

std::string as_directory(std::string dir) {
    if (!dir.empty() && dir.back() != '\\' && dir.back() != ':') dir += '\\';
    return dir;
}

} // namespace

std::string program_argument(dos::FileSystem& fs, std::string_view tail) {
    if (tail.size() < 2) return {};
    std::string arg(tail.substr(1));
    if (arg.front() == '/')
        if (std::optional<std::string> dos = fs.dos_path(arg)) arg = *dos;
    // The cut comes before the backslash is added, so 39 characters can become 40.
    return as_directory(arg.substr(0, ARGUMENT_LENGTH));
}

} // namespace frame
