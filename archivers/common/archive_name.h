// The archive named first on the command line, as the DOS programs took it.
#pragma once

#include "dos/file_system.h"

#include <optional>
#include <string>

namespace archivers {

// The extension (".ZIP") added when the last component has none.
std::string with_extension(const std::string& name, const char* extension);
std::string with_zip_extension(const std::string& name);

// The archive's host path; a new archive resolves to the name as given.
std::optional<std::string> archive_host_path(dos::FileSystem& fs, const std::string& name,
                                             bool must_exist);

// Exit code of the DOS programs for a missing archive or list file.
constexpr int MISSING_FILE = 13;
constexpr int BAD_PARAMETERS = 16;
constexpr int UNZIP_BAD_PARAMETERS = 10; // PKUNZIP's code for the same, as unzip's

} // namespace archivers
