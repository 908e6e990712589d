// The drive table: which host directory each drive letter stands for, and its free space.
#include "dos/file_system.h"
#include "dos/file_system_impl.h"

#include <cstdlib>
#include <pwd.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace dos {
namespace {

std::string home_directory() {
    // An empty HOME counts as unset.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/";
}

char drive_letter(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

DriveTable drives_from_environment() {
    DriveTable table;
    if (const char* spec = std::getenv("QIX_DRIVES")) {
        std::string_view rest = spec;
        while (!rest.empty()) {
            const auto end = rest.find(';');
            const std::string_view item = rest.substr(0, end);
            // npos + 1 would wrap to 0 and hand back the same text for ever, so the last item
            // empties the rest explicitly.
            rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
            const char letter = item.empty() ? 0 : drive_letter(item[0]);
            // The length test comes first, so that the indexes after it stay in range. Items that
            // do not fit are skipped, and a repeated letter keeps its last directory:
            // "c=/a;D=tmp;C=/b" maps only C:, to /b.
            if (item.size() > 2 && item[1] == '=' && letter >= 'A' && letter <= 'Z' &&
                item[2] == '/')
                table[letter] = std::string(item.substr(2));
        }
    }
    // The defaults step in only when no item was accepted; they are not merged with a partial
    // table.
    if (table.empty()) table = {{'C', home_directory()}, {'Z', "/"}};
    return table;
}

std::pair<char, std::string_view> split_drive(std::string_view path) {
    // The letter is not checked here; 0 stands for no prefix.
    if (path.size() >= 2 && path[1] == ':') return {drive_letter(path[0]), path.substr(2)};
    return {0, path};
}

std::int64_t FileSystem::free_space(int drive) {
    const char letter = drive == 0 ? impl_->current : static_cast<char>('A' + drive - 1);
    const auto it = impl_->drives.find(letter);
    // Drive 3 is C:; numbers outside 0 to 26 are refused whatever letter the sum gave.
    if (drive < 0 || drive > 26 || it == impl_->drives.end()) return -1;
    struct statvfs vfs {};
    if (statvfs(it->second.root.c_str(), &vfs) != 0) return -1;
    // f_bavail counts blocks open to ordinary users, in units of f_frsize; both are widened before
    // multiplying.
    return static_cast<std::int64_t>(vfs.f_bavail) * static_cast<std::int64_t>(vfs.f_frsize);
}

} // namespace dos
