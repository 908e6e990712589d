// The scratch directory's clean-up. Files the conversion left there are deleted; so are
// sub-directories, whole, since a directory the zip program emptied would otherwise keep the
// scratch directory from ever being removed. An empty sub-directory is not a leftover. A link
// goes itself; what it points to is never touched.
#include "convert/converts.h"
#include "dos/errors.h"
#include "os/services.h"
#include "os/show_err.h"

#include <filesystem>
#include <vector>

namespace convert {

namespace {

bool holds_files(const std::filesystem::path& dir) {
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (!it->is_directory(ec)) return true;
    return false;
}

} // namespace

void CLEAN_UP(frame::Program& p, const std::string& scratch) {
    std::vector<std::string> names;
    dos::FindRecord rec;
    if (os::SETDIR(p.fs, rec, scratch + "\\*.*") == dos::err::PATH_NOT_FOUND) return;
    int code = dos::err::NONE;
    while ((code = os::NEXTDIR(p.fs, rec)) == dos::err::NONE) {
        const std::string name(qix::clip(rec.name()));
        if (name != "." && name != "..") names.push_back(name);
    }
    // A listing that fails midway says why; what it found is still deleted.
    if (code != dos::err::NO_MORE_FILES && code != dos::err::FILE_NOT_FOUND)
        os::SHOW_ERR(p.ui, p.fs, os::BoxPlace::Centred);
    bool leftovers = false;
    for (const std::string& name : names) {
        const std::string full = scratch + "\\" + name;
        const auto host = p.fs.host_path(full);
        std::error_code ec;
        const auto kind = host ? std::filesystem::symlink_status(*host, ec).type()
                               : std::filesystem::file_type::none;
        if (kind == std::filesystem::file_type::directory) {
            leftovers = leftovers || holds_files(*host);
            std::filesystem::remove_all(*host, ec);
        } else if (kind == std::filesystem::file_type::symlink) {
            leftovers = true;
            std::filesystem::remove(*host, ec); // the link, never what it points to
        } else {
            leftovers = true;
            p.fs.remove(full);
        }
    }
    if (leftovers) p.convert.CONVERT_STATUS = 1;
    if (p.convert.CONVERT_STATUS == 0 && os::REMOVEDIR(p.fs, scratch) != 0)
        os::SHOW_ERR(p.ui, p.fs, os::BoxPlace::Centred);
}

} // namespace convert
