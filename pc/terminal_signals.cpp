#include "pc/terminal_signals.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace pc {
namespace {

constexpr int ENDING_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV,
                                  SIGBUS, SIGFPE,  SIGILL, SIGABRT};
constexpr int EVENT_SIGNALS[] = {SIGWINCH, SIGTSTP, SIGCONT};
constexpr char RESIZED = 'w';
constexpr char RESUMED = 'c';

// Fixed storage: the handlers read it and must not allocate.
struct Bytes {
    std::array<char, 1024> data{}; // room for any terminfo entry's strings
    std::size_t size = 0;
    void set(std::string_view s) {
        if (s.size() > data.size()) throw std::length_error("terminal mode bytes too long");
        size = s.size();
        std::copy(s.begin(), s.end(), data.begin());
    }
};

struct State {
    int tty = -1;
    termios shell_modes{};
    termios raw_modes{};
    Bytes enter;
    Bytes leave;
    Bytes cursor_reset;
    int pipe_read = -1;
    int pipe_write = -1;
    struct sigaction previous[NSIG] {};
};

State state;
volatile std::sig_atomic_t active = 0;
volatile std::sig_atomic_t handed_over = 0;
volatile std::sig_atomic_t shape_changed = 0;
volatile pid_t child_pid = 0;
volatile std::sig_atomic_t child_own_group = 0;

// A child may have left the terminal non-blocking: a full output buffer is waited for, a while.
constexpr int FULL_BUFFER_WAIT_MS = 2000;
// How long a program is given to end after the signal that ends this one.
constexpr int CHILD_GRACE_MS = 2000;

void write_bytes(const Bytes& b) {
    std::size_t done = 0;
    while (done < b.size) {
        const ssize_t n = ::write(state.tty, b.data.data() + done, b.size - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EAGAIN) {
            pollfd p{state.tty, POLLOUT, 0};
            if (poll(&p, 1, FULL_BUFFER_WAIT_MS) == 0) return;
        } else if (n < 0 && errno != EINTR) {
            return;
        }
    }
}

void post(char event) {
    const int saved = errno;
    [[maybe_unused]] const ssize_t n = ::write(state.pipe_write, &event, 1);
    errno = saved;
}

void leave_terminal() {
    if (shape_changed) write_bytes(state.cursor_reset);
    write_bytes(state.leave);
    tcsetattr(state.tty, TCSADRAIN, &state.shell_modes);
}

void enter_terminal() {
    tcsetattr(state.tty, TCSADRAIN, &state.raw_modes);
    write_bytes(state.enter);
}

// Runs the signal's default action now: terminate, dump core or stop.
void default_action(int sig) {
    signal(sig, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(sig);
}

// The running program gets the signal (a fatal one of ours as TERM) and a moment to end; then
// it is killed. Its group, if it has one of its own, goes with it, and the terminal comes back.
void end_child(int sig) {
    const pid_t pid = child_pid;
    if (pid <= 0) return;
    const pid_t target = child_own_group ? -pid : pid;
    const bool passes = sig == SIGTERM || sig == SIGHUP || sig == SIGINT || sig == SIGQUIT;
    ::kill(target, passes ? sig : SIGTERM);
    if (child_own_group) ::kill(target, SIGCONT); // a stopped group cannot end
    constexpr int WAITS = 20;
    const timespec pause{0, CHILD_GRACE_MS / WAITS * 1'000'000L};
    int waited = 0;
    while (::waitpid(pid, nullptr, WNOHANG) == 0 && waited++ < WAITS) ::nanosleep(&pause, nullptr);
    if (waited > WAITS) {
        ::kill(target, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    child_pid = 0;
    if (child_own_group && state.tty >= 0) TerminalSignals::give_foreground(state.tty, 0);
}

void on_ending_signal(int sig) {
    if (handed_over && (sig == SIGINT || sig == SIGQUIT)) return; // the child's to act on
    end_child(sig);
    if (active) leave_terminal();
    active = 0;
    default_action(sig);
}

void on_event_signal(int sig);

void install(int sig, void (*handler)(int), bool save) {
    struct sigaction sa {};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    for (int s : EVENT_SIGNALS) sigaddset(&sa.sa_mask, s);
    sa.sa_flags = SA_RESTART;
    sigaction(sig, &sa, save ? &state.previous[sig] : nullptr);
}

void on_event_signal(int sig) {
    const int saved = errno;
    if (sig == SIGWINCH) {
        post(RESIZED);
    } else if (sig == SIGTSTP) {
        const bool ours = active && !handed_over;
        if (ours) leave_terminal();
        default_action(SIGTSTP); // stopped here until SIGCONT
        install(SIGTSTP, on_event_signal, false);
        if (ours) enter_terminal();
        post(RESUMED);
    } else if (sig == SIGCONT && active && !handed_over) {
        // Stopped by SIGSTOP, the shell may have reset the modes.
        tcsetattr(state.tty, TCSADRAIN, &state.raw_modes);
        post(RESUMED);
    }
    errno = saved;
}

void restore_at_exit() {
    TerminalSignals::restore();
}

} // namespace

TerminalSignals::TerminalSignals(int tty_fd, const termios& shell_modes, const termios& raw_modes,
                                 std::string_view enter, std::string_view leave,
                                 std::string_view cursor_reset) {
    if (active) throw std::logic_error("the terminal has an owner already");
    int fds[2];
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("cannot make a pipe");
    state.tty = tty_fd;
    state.shell_modes = shell_modes;
    state.raw_modes = raw_modes;
    state.enter.set(enter);
    state.leave.set(leave);
    state.cursor_reset.set(cursor_reset);
    shape_changed = 0;
    state.pipe_read = fds[0];
    state.pipe_write = fds[1];
    handed_over = 0;
    active = 1;
    for (int sig : ENDING_SIGNALS) install(sig, on_ending_signal, true);
    for (int sig : EVENT_SIGNALS) install(sig, on_event_signal, true);
    static const bool registered = std::atexit(restore_at_exit) == 0;
    (void)registered;
}

TerminalSignals::~TerminalSignals() {
    active = 0;
    for (int sig : ENDING_SIGNALS) sigaction(sig, &state.previous[sig], nullptr);
    for (int sig : EVENT_SIGNALS) sigaction(sig, &state.previous[sig], nullptr);
    close(state.pipe_read);
    close(state.pipe_write);
    state.pipe_read = state.pipe_write = -1;
}

int TerminalSignals::event_fd() const {
    return state.pipe_read;
}

TerminalSignals::Events TerminalSignals::take_events() {
    Events events;
    char buf[64];
    ssize_t n;
    while ((n = ::read(state.pipe_read, buf, sizeof buf)) > 0)
        for (ssize_t i = 0; i < n; ++i) {
            events.resized = events.resized || buf[i] == RESIZED;
            events.resumed = events.resumed || buf[i] == RESUMED;
        }
    return events;
}

void TerminalSignals::set_handed_over(bool on) {
    handed_over = on ? 1 : 0;
}

int TerminalSignals::child_terminal() {
    return active && handed_over && ::tcgetpgrp(state.tty) == ::getpgrp() ? state.tty : -1;
}

void TerminalSignals::give_foreground(int tty, pid_t group) {
    // Done from the background too: SIGTTOU would stop this program instead.
    sigset_t ttou, old;
    sigemptyset(&ttou);
    sigaddset(&ttou, SIGTTOU);
    ::sigprocmask(SIG_BLOCK, &ttou, &old);
    ::tcsetpgrp(tty, group ? group : ::getpgrp());
    ::sigprocmask(SIG_SETMASK, &old, nullptr);
}

void TerminalSignals::set_child(pid_t pid, bool own_group) {
    child_own_group = own_group ? 1 : 0;
    child_pid = pid;
}

void TerminalSignals::cursor_shape_changed() {
    shape_changed = 1;
}

void TerminalSignals::restore() {
    if (!active) return;
    active = 0;
    leave_terminal();
}

} // namespace pc
