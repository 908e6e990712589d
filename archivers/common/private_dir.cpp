#include "archivers/common/private_dir.h"

#include <cstdlib>
#include <filesystem>

namespace archivers {

PrivateDir::PrivateDir(const std::string& parent) {
    std::string tmpl = (parent.empty() ? std::string(".") : parent) + "/.qixwork.XXXXXX";
    if (::mkdtemp(tmpl.data())) path_ = std::move(tmpl);
}

PrivateDir::~PrivateDir() {
    std::error_code ec;
    if (made()) std::filesystem::remove_all(path_, ec);
}

} // namespace archivers
