/*
 * Resolves both names to host paths and compares what stat, which follows links, reports; a name
 * failing either step makes the answer false.
 */
#include "dos/same_file.h"

#include <sys/stat.h>

namespace dos {

bool same_file(FileSystem& fs, std::string_view a, std::string_view b) {
    const int before = fs.error();
    const auto host_a = fs.host_path(a), host_b = fs.host_path(b);
    fs.set_error(before);
    struct stat sa {
    }, sb{};
    return host_a && host_b && ::stat(host_a->c_str(), &sa) == 0 &&
           ::stat(host_b->c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

} // namespace dos
