/*
 * Makes a uniquely named work directory, removes it with its owner, and finds the single file left
 * in such a directory.
 */
#include "archivers/common/private_dir.h"

#include <cstdlib>
#include <filesystem>

namespace archivers {

PrivateDir::PrivateDir(const std::string& parent) {
    std::string tmpl = (parent.empty() ? std::string(".") : parent) + "/.qixwork.XXXXXX";
    // mkdtemp fills in the X's in place; on failure path_ stays empty.
    if (::mkdtemp(tmpl.data())) path_ = std::move(tmpl);
}

PrivateDir::~PrivateDir() {
    std::error_code ec;
    if (made()) std::filesystem::remove_all(path_, ec);
}

std::optional<std::string> only_file(const std::string& dir) {
    std::error_code ec;
    std::optional<std::string> found;
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
        ++entries;
        // The entry's own type is asked, so a symlink to a file does not count.
        if (e.symlink_status(ec).type() == std::filesystem::file_type::regular)
            found = e.path().string();
    }
    if (entries != 1) return std::nullopt;
    return found;
}

} // namespace archivers
