/*
 * Starts a program with its standard output on a pipe, then alternates between emptying that pipe
 * and asking waitpid, without blocking, whether the program has ended. The exit or the deadline
 * stops the loop, not the end of the output. A program that could not be started gives back the
 * untouched result, status -1.
 */
#include "tests/testkit/program_run.h"

#include <array>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace testkit {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Appends what can be read; false at the end of the input.
bool read_some(int fd, std::string& out) {
    std::array<char, 4096> buf;
    const ssize_t n = ::read(fd, buf.data(), buf.size());
    if (n <= 0) return false;
    out.append(buf.data(), static_cast<std::size_t>(n));
    return true;
}

} // namespace

bool ProgramRun::exited_zero() const {
    return status >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

ProgramRun run_program(const std::vector<std::string>& argv, std::chrono::milliseconds timeout) {
    int fds[2];
    // Both ends close by themselves at exec; the dup2 copy on standard output does not inherit the
    // flag and stays open.
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int err = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this copy of the write end is open, the reader cannot see the end of the output.
    close(fds[1]);
    ProgramRun result;
    if (err != 0) {
        close(fds[0]);
        return result;
    }
    // A program may leave the pipe open to a child that outlives it (the tmux server does):
    // the program's own end decides.
    const auto deadline = Clock::now() + timeout;
    bool eof = false;
    bool ended = false;
    while (!ended) {
        pollfd p{fds[0], POLLIN, 0};
        // The 20 ms limit keeps the exit and the deadline checked while the program is silent.
        if (!eof && poll(&p, 1, 20) > 0) eof = !read_some(fds[0], result.out);
        if (eof) std::this_thread::sleep_for(5ms);
        ended = waitpid(pid, &result.status, WNOHANG) == pid;
        if (!ended && Clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &result.status, 0);
            ended = true;
        }
    }
    // Output written just before the exit may still sit in the pipe; the zero timeout takes it
    // without waiting on a child that holds the pipe open.
    for (pollfd p{fds[0], POLLIN, 0}; !eof && poll(&p, 1, 0) > 0;)
        eof = !read_some(fds[0], result.out);
    close(fds[0]);
    return result;
}

} // namespace testkit
