/*
 * Ties a half-written file to the process that fills it. The guard object copies the path into
 * static storage and installs a signal handler that unlinks it; its destructor puts the earlier
 * handling back. The one path, flag and handler table serve the whole process, so two guards must
 * not overlap. What a killed run left behind is swept separately, by reading the process id back
 * out of the names the pattern function builds.
 */
#include "dos/partial_files.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace dos {

namespace {

constexpr std::string_view PREFIX = ".qix-new-";
constexpr int ENDING[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
constexpr int ENDING_COUNT = sizeof ENDING / sizeof ENDING[0];
constexpr time_t UNTOUCHED_SECONDS = 60;

// What the handler needs, in storage it can read without allocating.
char partial_path[PATH_MAX];
volatile sig_atomic_t partial_held = 0;
struct sigaction before[ENDING_COUNT];
bool installed[ENDING_COUNT];

void remove_partial(int sig) {
    if (partial_held) unlink(partial_path);
    partial_held = 0;
    for (int i = 0; i < ENDING_COUNT; ++i)
        if (ENDING[i] == sig) sigaction(sig, &before[i], nullptr);
    // Delivered once this handler returns, to the handling that was there before.
    raise(sig);
}

// The process id a partial file's name carries, or 0 when the name is not one mkstemp made of
// partial_pattern (its six letters and digits last).
pid_t pid_of(std::string_view name) {
    if (!name.starts_with(PREFIX)) return 0;
    name.remove_prefix(PREFIX.size());
    pid_t pid = 0;
    std::size_t i = 0;
    // The bound on pid keeps the multiplication within an int: after nine significant digits the
    // loop stops, and a longer number then fails the test for the dash.
    for (; i < name.size() && name[i] >= '0' && name[i] <= '9' && pid < 100000000; ++i)
        pid = pid * 10 + (name[i] - '0');
    if (i == 0 || name.size() != i + 7 || name[i] != '-') return 0;
    for (const char c : name.substr(i + 1))
        if (!std::isalnum(static_cast<unsigned char>(c))) return 0;
    return pid;
}

bool alive(pid_t pid) {
    // Signal 0 sends nothing and only tests the id. EPERM still means that a process has it, so
    // ESRCH alone counts as dead.
    return kill(pid, 0) == 0 || errno != ESRCH;
}

} // namespace

std::string partial_pattern(const std::string& target) {
    const auto slash = target.rfind('/');
    // Without a slash, npos + 1 is 0 and the directory part is empty. "/tmp/a.txt" in process 42
    // gives "/tmp/.qix-new-42-XXXXXX".
    return target.substr(0, slash + 1) + std::string(PREFIX) + std::to_string(getpid()) + "-XXXXXX";
}

PartialFile::PartialFile(const std::string& path) {
    if (path.size() >= sizeof partial_path) return;
    std::memcpy(partial_path, path.c_str(), path.size() + 1);
    partial_held = 1;
    struct sigaction act {};
    act.sa_handler = remove_partial;
    sigemptyset(&act.sa_mask);
    for (int i = 0; i < ENDING_COUNT; ++i) {
        // A signal that was ignored, as under nohup, stays ignored; the flag tells the destructor
        // which handlers to put back.
        installed[i] = sigaction(ENDING[i], nullptr, &before[i]) == 0 &&
                       before[i].sa_handler != SIG_IGN && sigaction(ENDING[i], &act, nullptr) == 0;
    }
}

PartialFile::~PartialFile() {
    for (int i = 0; i < ENDING_COUNT; ++i)
        if (installed[i]) sigaction(ENDING[i], &before[i], nullptr);
    partial_held = 0;
}

void remove_dead_partials(const std::string& host_dir) {
    DIR* dir = opendir(host_dir.c_str());
    if (!dir) return;
    const time_t now = time(nullptr);
    while (const dirent* e = readdir(dir)) {
        const pid_t pid = pid_of(e->d_name);
        if (pid <= 0 || alive(pid)) continue;
        struct stat st {};
        if (fstatat(dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != geteuid() || now - st.st_mtime < UNTOUCHED_SECONDS)
            continue;
        unlinkat(dirfd(dir), e->d_name, 0);
    }
    closedir(dir);
}

} // namespace dos
