/*
 * Writes numbered list files and remembers their absolute names, so that they can be deleted even
 * after the current directory has changed.
 */
#include "frame/state/list_files.h"

#include <algorithm>

namespace frame {

std::optional<std::string> ListFiles::write(dos::FileSystem& fs, int& count, std::string_view dir,
                                            const std::vector<std::string>& lines) {
    std::string name, absolute;
    for (int n = count + 1;; ++n) {
        name = std::string(dir) + "QIXTMP" + std::to_string(n) + ".BAT";
        absolute = fs.absolute(name);
        // A number this run has used is skipped even if its file is gone by now.
        const bool ours = std::find(written_.begin(), written_.end(), absolute) != written_.end();
        if (!ours && !fs.exists(name)) {
            // With another error, such as a bad directory, each further number could fail alike
            // and the search would not end.
            if (fs.error() != dos::err::FILE_NOT_FOUND) return std::nullopt;
            count = n;
            break;
        }
    }
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    if (!fs.write_file(name, bytes)) return std::nullopt;
    // Recorded only after a successful write, so delete_all touches no other file.
    written_.push_back(absolute);
    fs.set_error(dos::err::NONE);
    return name;
}

void ListFiles::delete_all(dos::FileSystem& fs) {
    for (const std::string& name : written_) fs.remove(name);
    written_.clear();
    fs.set_error(dos::err::NONE);
}

} // namespace frame
