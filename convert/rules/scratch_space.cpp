#include "convert/rules/scratch_space.h"

#include "common/fixed_text.h"
#include "convert/rules/commands.h"

#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace convert {

namespace {

constexpr std::string_view SIBLINGS = "(123456789"; // the last character of each name

// The lock of one scratch directory, taken without waiting; -1 when a live run holds it. A
// lock file that was removed while we waited for it is no lock: it is tried again.
int lock_of(const std::string& host_dir) {
    const std::string path = host_dir + ".LCK";
    for (;;) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) return -1;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return -1;
        }
        struct stat held {
        }, named{};
        if (::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
            held.st_ino == named.st_ino && held.st_dev == named.st_dev)
            return fd;
        ::close(fd);
    }
}

// What a dead run left: removed while its lock is held, so no one is using it.
void clear(const std::string& host_dir) {
    std::error_code ec;
    fs::remove_all(host_dir, ec);
    fs::remove(host_dir + ".LST", ec);
}

void release(const std::string& host_dir, int lock) {
    ::unlink((host_dir + ".LCK").c_str());
    ::close(lock);
}

std::string with_last(std::string_view name, char last) {
    std::string out(name);
    out.back() = last;
    return out;
}

} // namespace

std::optional<ScratchSpace> ScratchSpace::take(dos::FileSystem& dos_fs,
                                               std::string_view program_dir) {
    const auto home = dos_fs.host_path(program_dir.empty() ? "." : program_dir);
    if (!home) return std::nullopt;
    std::optional<ScratchSpace> taken;
    for (const char last : SIBLINGS) {
        const std::string name = with_last(SCRATCH_NAME, last);
        const std::string host = *home + "/" + name;
        const int lock = lock_of(host);
        if (lock < 0) continue;
        clear(host);
        if (taken) {
            release(host, lock); // a dead run's sibling, now empty
            continue;
        }
        std::error_code ec;
        if (!fs::create_directory(host, ec)) {
            release(host, lock);
            continue;
        }
        taken.emplace(ScratchSpace(qix::cat(program_dir, name), host, lock));
    }
    return taken;
}

ScratchSpace::ScratchSpace(std::string dos_dir, std::string host_dir, int lock)
    : dos_dir_(std::move(dos_dir)), host_dir_(std::move(host_dir)), lock_(lock) {}

ScratchSpace::ScratchSpace(ScratchSpace&& other) noexcept
    : dos_dir_(std::move(other.dos_dir_)), host_dir_(std::move(other.host_dir_)),
      lock_(std::exchange(other.lock_, -1)) {}

ScratchSpace::~ScratchSpace() {
    if (lock_ < 0) return;
    std::error_code ec;
    fs::remove(host_dir_, ec); // only when empty: the clean-up has said why it is not
    fs::remove(member_list(), ec);
    release(host_dir_, lock_);
}

} // namespace convert
