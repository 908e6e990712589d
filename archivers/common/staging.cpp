/*
 * Makes a uniquely named directory with mkdtemp inside the destination and deletes it with its
 * remaining contents on destruction.
 */
#include "archivers/common/staging.h"

#include <cstdlib>
#include <filesystem>

namespace archivers {

Staging::Staging(const std::string& destination) {
    std::string pattern = destination + "/.qixunpack.XXXXXX";
    if (::mkdtemp(pattern.data())) path_ = pattern;
}

Staging::~Staging() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

} // namespace archivers
