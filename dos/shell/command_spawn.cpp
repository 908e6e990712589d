#include "dos/shell/command_spawn.h"

#include "pc/terminal_signals.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dos {

namespace {

std::vector<char*> c_strings(const std::vector<std::string>& v) {
    std::vector<char*> out;
    out.reserve(v.size() + 1);
    for (const std::string& s : v) out.push_back(const_cast<char*>(s.c_str()));
    out.push_back(nullptr);
    return out;
}

[[noreturn]] void fail_child(int report_fd) {
    const int e = errno;
    (void)!::write(report_fd, &e, sizeof e);
    ::_exit(127);
}

// In the child: the handles on 0, 1 and 2, nothing else of ours left open, signals as a
// freshly started program expects them. A program the terminal is not handed to runs in a
// session of its own, with no terminal to open: zip asking for a password at /dev/tty would
// otherwise wait there, unseen under the program's screen, for keys that never reach it.
[[noreturn]] void become(const ProgramStart& s, char** argv, char** envp, int report_fd, int tty) {
    if (tty >= 0) {
        ::setpgid(0, 0);
        pc::TerminalSignals::give_foreground(tty, ::getpid());
    } else {
        ::setsid();
    }
    const int from[3] = {s.io.in, s.io.out, s.io.err};
    int moved[3];
    for (int i = 0; i < 3; ++i)
        if ((moved[i] = ::fcntl(from[i], F_DUPFD_CLOEXEC, 10)) < 0) fail_child(report_fd);
    for (int i = 0; i < 3; ++i)
        if (::dup2(moved[i], i) < 0) fail_child(report_fd);
    if (report_fd > 3) ::close_range(3, static_cast<unsigned>(report_fd) - 1, 0);
    ::close_range(static_cast<unsigned>(report_fd) + 1, ~0U, 0);

    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    for (int sig = 1; sig < NSIG; ++sig) ::sigaction(sig, &dfl, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);

    if (!s.host_cwd.empty() && ::chdir(s.host_cwd.c_str()) != 0) fail_child(report_fd);
    ::execve(s.path.c_str(), argv, envp);
    fail_child(report_fd);
}

// While the program runs, the keyboard's interrupt and quit keys are its business, not ours.
struct IgnoreInterrupts {
    struct sigaction old_int {
    }, old_quit{};
    IgnoreInterrupts() {
        struct sigaction ign {};
        ign.sa_handler = SIG_IGN;
        ::sigaction(SIGINT, &ign, &old_int);
        ::sigaction(SIGQUIT, &ign, &old_quit);
    }
    ~IgnoreInterrupts() {
        ::sigaction(SIGINT, &old_int, nullptr);
        ::sigaction(SIGQUIT, &old_quit, nullptr);
    }
};

} // namespace

ProgramEnd run_program(const ProgramStart& start) {
    std::vector<char*> argv = c_strings(start.argv);
    std::vector<char*> envp = c_strings(start.env);
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return {false, 0, errno};

    IgnoreInterrupts quiet;
    const int tty = pc::TerminalSignals::child_terminal();
    const pid_t pid = ::fork();
    if (pid < 0) {
        const int e = errno;
        ::close(report[0]);
        ::close(report[1]);
        return {false, 0, e};
    }
    if (pid == 0) {
        ::close(report[0]);
        become(start, argv.data(), envp.data(), report[1], tty);
    }
    ::close(report[1]);
    if (tty >= 0) {
        ::setpgid(pid, pid);
        pc::TerminalSignals::give_foreground(tty, pid);
    }
    pc::TerminalSignals::set_child(pid, tty >= 0);

    int start_error = 0;
    ssize_t n;
    while ((n = ::read(report[0], &start_error, sizeof start_error)) < 0 && errno == EINTR) {}
    ::close(report[0]);

    int wstatus = 0;
    for (;;) {
        if (::waitpid(pid, &wstatus, tty >= 0 ? WUNTRACED : 0) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (!WIFSTOPPED(wstatus)) break;
        // Ctrl-Z stopped the program: this one stops with it, and on resuming hands the
        // terminal back and lets the program go on.
        pc::TerminalSignals::give_foreground(tty, 0);
        ::raise(SIGTSTP);
        pc::TerminalSignals::give_foreground(tty, pid);
        ::kill(-pid, SIGCONT);
    }
    pc::TerminalSignals::set_child(0, false);
    if (tty >= 0) pc::TerminalSignals::give_foreground(tty, 0);
    if (n == sizeof start_error) return {false, 0, start_error};
    if (WIFSIGNALED(wstatus))
        return {true, 128 + WTERMSIG(wstatus), 0, WTERMSIG(wstatus) == SIGINT};
    return {true, WEXITSTATUS(wstatus), 0};
}

} // namespace dos
