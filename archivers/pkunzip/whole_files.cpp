#include "archivers/pkunzip/whole_files.h"

#include "archivers/common/visible_text.h"
#include "zipfmt/file_crc32.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace pkunzip {

namespace {

// A second name for the file, beside it (so on its file system), that did not exist before.
std::string link_beside(const std::string& path) {
    thread_local std::mt19937 random{std::random_device{}()};
    const std::string dir = std::filesystem::path(path).parent_path().string();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name =
            (dir.empty() ? "." : dir) + "/.qixkeep." + std::to_string(random() % 1000000000);
        if (::link(path.c_str(), name.c_str()) == 0) return name;
        if (errno != EEXIST) return "";
    }
    return "";
}

bool whole(const std::string& path, const std::vector<const zipfmt::Member*>& members) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return true; // not written at all
    if (!S_ISREG(st.st_mode)) return true;            // a link or directory: unzip's own
    // The CRC-32 decides, not the size: unzip writes a member whose size field is wrong
    // (off by 4 GiB, or past its stored bytes) whole all the same.
    const auto crc = zipfmt::file_crc32(path);
    return crc && std::any_of(members.begin(), members.end(),
                              [&](const zipfmt::Member* m) { return m->crc == *crc; });
}

constexpr std::size_t MOST_THREADS = 16;

// Each file given to `work` with its number and the number of the thread that does it, by a
// few threads at once where there are many: a link or an unlink waits on the file system more
// than on the processor, and names made in different directories do not wait on each other.
template <typename File, typename Work> void for_each_file(std::vector<File>& files, Work work) {
    constexpr std::size_t FILES_A_THREAD = 128;
    const std::size_t threads =
        std::min<std::size_t>({files.size() / FILES_A_THREAD,
                               std::max(1u, std::thread::hardware_concurrency()), MOST_THREADS});
    if (threads <= 1) {
        for (std::size_t i = 0; i < files.size(); ++i) work(files[i], i, 0);
        return;
    }
    std::vector<std::thread> running;
    const std::size_t share = (files.size() + threads - 1) / threads;
    for (std::size_t from = 0, thread = 0; from < files.size(); from += share, ++thread)
        running.emplace_back([&, from, thread] {
            for (std::size_t i = from; i < std::min(files.size(), from + share); ++i)
                work(files[i], i, thread);
        });
    for (auto& t : running) t.join();
}

long long inode_of(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_ino) : -1;
}

// The inode of the plain file at path; -1 for anything else.
long long file_inode(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)
               ? static_cast<long long>(st.st_ino)
               : -1;
}

} // namespace

WholeFiles::WholeFiles(const Targets& targets, const std::string& destination)
    : second_names_(destination) {
    files_.reserve(targets.size());
    for (const auto& [path, members] : targets) files_.push_back({path, members, {}});
    // Each thread its own directory for the second names.
    std::array<bool, MOST_THREADS> made{};
    for_each_file(files_, [&](File& f, std::size_t n, std::size_t thread) {
        const std::string dir = second_names_.file(std::to_string(thread));
        if (second_names_.made() && !made[thread]) made[thread] = ::mkdir(dir.c_str(), 0700) == 0;
        const std::string kept = dir + "/" + std::to_string(n);
        // The link finds the old file itself: no file (or no directory) there, nothing to keep.
        if (made[thread] && ::link(f.path.c_str(), kept.c_str()) == 0)
            f.kept = kept;
        else if (!made[thread] || (errno != ENOENT && errno != ENOTDIR))
            f.kept = link_beside(f.path); // on another file system
    });
}

WholeFiles::~WholeFiles() {
    for_each_file(files_, [](File& f, std::size_t, std::size_t) {
        if (!f.kept.empty()) ::unlink(f.kept.c_str());
    });
}

std::vector<std::string> WholeFiles::settle(bool run_succeeded) {
    std::vector<std::string> restored;
    if (run_succeeded) return restored;
    for (File& f : files_) {
        // Only an old plain file is given back: a second name of a link or a device is not
        // one the guard keeps.
        const long long old = f.kept.empty() ? -1 : file_inode(f.kept);
        const bool kept = old != -1;
        if ((kept && inode_of(f.path) == old) || whole(f.path, f.members)) continue;
        const std::string shown = archivers::visible_name(f.members.back()->name);
        if (kept && ::rename(f.kept.c_str(), f.path.c_str()) == 0) {
            f.kept.clear();
            restored.push_back(f.path);
            std::printf("PKUNZIP: %s was not written whole; the old file is kept\n", shown.c_str());
        } else if (!kept && ::unlink(f.path.c_str()) == 0) {
            std::printf("PKUNZIP: %s was not written whole and is removed\n", shown.c_str());
        }
    }
    return restored;
}

} // namespace pkunzip
