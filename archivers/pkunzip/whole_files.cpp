#include "archivers/pkunzip/whole_files.h"

#include "archivers/common/visible_text.h"
#include "zipfmt/file_crc32.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace pkunzip {

namespace {

// A second name for the file, beside it (so on its file system), that did not exist before.
std::string link_beside(const std::string& path) {
    static std::mt19937 random{std::random_device{}()};
    const std::string dir = std::filesystem::path(path).parent_path().string();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name =
            (dir.empty() ? "." : dir) + "/.qixkeep." + std::to_string(random() % 1000000000);
        if (::link(path.c_str(), name.c_str()) == 0) return name;
        if (errno != EEXIST) return "";
    }
    return "";
}

bool whole(const std::string& path, const std::vector<const archivers::Member*>& members) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return true; // not written at all
    if (!S_ISREG(st.st_mode)) return true;            // a link or directory: unzip's own
    // The CRC-32 decides, not the size: unzip writes a member whose size field is wrong
    // (off by 4 GiB, or past its stored bytes) whole all the same.
    const auto crc = archivers::file_crc32(path);
    return crc && std::any_of(members.begin(), members.end(),
                              [&](const archivers::Member* m) { return m->crc == *crc; });
}

long long inode_of(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_ino) : -1;
}

} // namespace

WholeFiles::WholeFiles(const Targets& targets) {
    for (const auto& [path, members] : targets) {
        File f{path, members, {}, 0};
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
            f.kept = link_beside(path);
            f.old_inode = static_cast<long long>(st.st_ino);
        }
        files_.push_back(std::move(f));
    }
}

WholeFiles::~WholeFiles() {
    for (const File& f : files_)
        if (!f.kept.empty()) ::unlink(f.kept.c_str());
}

std::vector<std::string> WholeFiles::settle(bool run_succeeded) {
    std::vector<std::string> restored;
    if (run_succeeded) return restored;
    for (File& f : files_) {
        const bool untouched = !f.kept.empty() && inode_of(f.path) == f.old_inode;
        if (untouched || whole(f.path, f.members)) continue;
        const std::string shown = archivers::visible_name(f.members.back()->name);
        if (!f.kept.empty() && ::rename(f.kept.c_str(), f.path.c_str()) == 0) {
            f.kept.clear();
            restored.push_back(f.path);
            std::printf("PKUNZIP: %s was not written whole; the old file is kept\n", shown.c_str());
        } else if (f.kept.empty() && ::unlink(f.path.c_str()) == 0) {
            std::printf("PKUNZIP: %s was not written whole and is removed\n", shown.c_str());
        }
    }
    return restored;
}

} // namespace pkunzip
