/*
 * Completes an archive name with a default extension and maps it to a host path, giving nullopt
 * early when a required archive does not exist.
 */
#include "archivers/common/archive_name.h"

namespace archivers {

std::string with_extension(const std::string& name, const char* extension) {
    // A dot in a directory does not count: "C:\A.B\FOO" becomes "C:\A.B\FOO.ZIP".
    const auto cut = name.find_last_of("\\:");
    const std::string last = cut == std::string::npos ? name : name.substr(cut + 1);
    return last.find('.') == std::string::npos ? name + extension : name;
}

std::string with_zip_extension(const std::string& name) {
    return with_extension(name, ".ZIP");
}

std::optional<std::string> archive_host_path(dos::FileSystem& fs, const std::string& name,
                                             bool must_exist) {
    const std::string dos_name = with_zip_extension(name);
    if (must_exist && !fs.exists(dos_name)) return std::nullopt;
    return fs.host_path(dos_name, !must_exist);
}

} // namespace archivers
