/*
 * Resolves the DOS path to a host path, then takes the size from the host's stat.
 */
#include "dos/file_length.h"

#include <sys/stat.h>

namespace dos {

std::optional<std::uint64_t> file_length(FileSystem& fs, std::string_view path) {
    const int before = fs.error();
    const auto host = fs.host_path(path);
    // Put back before the return below, so failure keeps it too.
    fs.set_error(before);
    struct stat st {};
    if (!host || ::stat(host->c_str(), &st) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(st.st_size);
}

} // namespace dos
