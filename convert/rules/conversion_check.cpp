/*
 * Compares what an unpack left on disk with what the new ZIP archive lists. unpacked_files walks
 * the scratch directory on the host and records paths and sizes; check_archive later reads the
 * archive's directory and looks those files up in it. The walk must come before the zip program
 * runs, as that program may move the files away.
 */
#include "convert/rules/conversion_check.h"

#include "common/fixed_text.h"
#include "lister/reader/archive_directory.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace convert {

namespace {

// Member and file names compared as DOS compares them: without case, either slash.
std::string key(std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        if (c == '\\') c = '/';
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

} // namespace

Unpacked unpacked_files(dos::FileSystem& dos_fs, const std::string& scratch) {
    Unpacked out;
    const auto host = dos_fs.host_path(scratch);
    if (!host) return out;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(*host, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // The status of the entry itself, not of a link's target: a link is neither directory nor
        // regular file here, so it is not listed.
        const auto kind = it->symlink_status(ec).type();
        if (kind == fs::file_type::directory) out.sub_directories = true;
        // Set before the filter below, so that a dot-directory counts as well as a dot-file.
        if (it->path().filename().string().starts_with('.')) out.hidden_files = true;
        if (kind != fs::file_type::regular) continue;
        out.files.push_back({fs::relative(it->path(), *host, ec).generic_string(),
                             static_cast<std::uint64_t>(it->file_size(ec))});
    }
    return out;
}

std::string new_archive(std::string_view destination, std::string_view zip_name) {
    const std::string name(qix::clip(zip_name));
    return qix::cat(qix::clip(destination), name,
                    name.find('.') == std::string::npos ? ".ZIP" : "");
}

std::optional<std::string> check_archive(dos::FileSystem& fs, const std::string& archive,
                                         const Unpacked& unpacked) {
    lister::ArchiveDirectory dir;
    if (lister::read_directory(fs, archive, dir) != lister::ReadEnd::Listed)
        return "NO NEW ZIP ARCHIVE WAS MADE";
    std::map<std::string, std::uint64_t> members;
    for (std::size_t n = 1; n <= dir.members.count(); ++n)
        members[key(dir.members.at(n).stored())] = dir.members.at(n).unpacked;
    const bool whole =
        std::all_of(unpacked.files.begin(), unpacked.files.end(), [&](const UnpackedFile& f) {
            // Extra members do no harm; a file fails the check when its name is absent or its size
            // differs.
            const auto m = members.find(key(f.path));
            return m != members.end() && m->second == f.size;
        });
    if (!whole) return "THE NEW ZIP LACKS UNPACKED FILES";
    return std::nullopt;
}

} // namespace convert
