#include "archivers/common/spawn.h"

#include "archivers/common/abandon.h"
#include "archivers/common/shown_name.h"
#include "archivers/common/visible_text.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace archivers {

namespace {

// Inherited entries whose key is in changes are left out first, so a changed variable appears
// once, and one with an empty value not at all.
std::vector<std::string> environment_with(const std::map<std::string, std::string>& changes) {
    std::vector<std::string> out;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string key = entry.substr(0, entry.find('='));
        if (!changes.count(key)) out.push_back(entry);
    }
    for (const auto& [key, value] : changes)
        if (!value.empty()) out.push_back(key + "=" + value);
    return out;
}

// The pointers lead into the strings of v, which must stay alive and unchanged until the spawn.
// The null at the end is how the child finds the end of its list.
std::vector<char*> pointers(std::vector<std::string>& v) {
    std::vector<char*> p;
    for (auto& s : v) p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

void write_all(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

} // namespace

Outcome run(const Run& r) {
    Outcome out;
    // A signal that abandons the run reaches either this check or the started program.
    AbandonBlocked blocked;
    if (abandoned()) return out;
    std::fflush(stdout); // what this program printed comes before the child's output
    int in_pipe[2] = {-1, -1};
    int out_pipe[2] = {-1, -1};
    const bool piped = r.capture || r.shown_as || r.visible;
    if (r.input && pipe2(in_pipe, O_CLOEXEC) != 0) return out;
    if (piped && pipe2(out_pipe, O_CLOEXEC) != 0) return out;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (r.input) posix_spawn_file_actions_adddup2(&actions, in_pipe[0], 0);
    if (piped)
        posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
    else if (r.output_fd >= 0)
        posix_spawn_file_actions_adddup2(&actions, r.output_fd, 1);
    if (r.quiet_errors)
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    else if (r.shown_as)
        posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 2);
    if (!r.cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, r.cwd.c_str());

    // The programs shown this way (Info-ZIP's) flush each message, so their output and their
    // prompts (on standard error) reach the one pipe in the order written, as on a terminal.
    std::vector<std::string> args = r.argv;
    std::vector<std::string> env = environment_with(r.env);
    auto argp = pointers(args);
    auto envp = pointers(env);
    pid_t pid = -1;
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK);
    const int rc = posix_spawnp(&pid, args[0].c_str(), &actions, &attr, argp.data(), envp.data());
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (rc == 0) set_running_child(pid);
    blocked.release();
    if (r.input) ::close(in_pipe[0]);
    if (piped) ::close(out_pipe[1]);
    if (rc != 0) {
        if (r.input) ::close(in_pipe[1]);
        if (piped) ::close(out_pipe[0]);
        return out;
    }

    // Feed and drain at once so that neither side can fill its pipe and stall the other.
    std::thread feeder;
    if (r.input) {
        feeder = std::thread([fd = in_pipe[1], data = *r.input] {
            write_all(fd, data);
            ::close(fd);
        });
    }
    if (piped) {
        std::optional<ShownName> shown;
        if (r.shown_as) shown.emplace(r.shown_as->first, r.shown_as->second);
        VisibleLines visible;
        auto pass = [&](const std::string& text) {
            if (r.capture)
                out.output += text;
            else
                write_all(1, text);
        };
        auto take = [&](const std::string& text) {
            if (r.visible)
                pass(visible.feed(text));
            else
                pass(text);
        };
        char buf[65536];
        for (;;) {
            const ssize_t n = ::read(out_pipe[0], buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            const std::string_view bytes(buf, static_cast<std::size_t>(n));
            take(shown ? shown->feed(bytes) : std::string(bytes));
            // A program that writes a line at a time (unzip flushes each) would wake this
            // loop for every write, which costs it more than the writing: while it writes
            // less than a buffer between two reads, the lines gather for a millisecond, or
            // until it closes its end.
            if (static_cast<std::size_t>(n) < sizeof buf) {
                pollfd hangup{out_pipe[0], 0, 0};
                ::poll(&hangup, 1, 1);
            }
        }
        if (shown) take(shown->finish());
        if (r.visible) pass(visible.finish());
        ::close(out_pipe[0]);
    }
    if (feeder.joinable()) feeder.join();
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    set_running_child(0);
    out.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return out;
}

bool breaks_name_list(const std::string& name) {
    return name.find_first_of("\r\n") != std::string::npos;
}

} // namespace archivers
