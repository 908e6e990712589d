/*
 * Builds a reader that tries a help file's name as given, then its bare name in the directories of
 * a colon-separated host path list, and returns the first contents it can read.
 */
#include "frame/help_file.h"

namespace frame {

namespace {

std::string bare_name(const std::string& name) {
    const std::size_t cut = name.find_last_of("\\:");
    return cut == std::string::npos ? name : name.substr(cut + 1);
}

} // namespace

ui::HelpFileReader help_file_reader(dos::FileSystem& fs, std::string path) {
    // The reader keeps a reference to fs, which must outlive it, but its own copy of path.
    return [&fs, path](const std::string& name) -> std::optional<std::string> {
        if (name.empty()) return std::nullopt;
        if (std::optional<std::string> bytes = fs.read_file(name)) return bytes;
        const std::string file = bare_name(name);
        std::size_t from = 0;
        while (from <= path.size()) {
            std::size_t to = path.find(':', from);
            if (to == std::string::npos) to = path.size();
            const std::string dir = path.substr(from, to - from);
            // Past the last entry this exceeds the size and ends the loop: "/a:/b" gives 3, then
            // 6.
            from = to + 1;
            if (dir.empty()) continue;
            std::optional<std::string> dos_dir = fs.dos_path(dir);
            if (!dos_dir) continue;
            if (dos_dir->back() != '\\') *dos_dir += '\\';
            if (std::optional<std::string> bytes = fs.read_file(*dos_dir + file)) return bytes;
        }
        return std::nullopt;
    };
}

} // namespace frame
