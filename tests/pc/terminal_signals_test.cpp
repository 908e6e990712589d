/*
 * Drives pc::TerminalSignals with real signals in forked children, each on a pseudo-terminal of
 * its own. The child builds the object on the slave side with ENTER and LEAVE as marker texts,
 * then raises a signal, exits or suspends itself. The parent judges the outcome from the wait
 * status, the bytes that reach the master and, in one test, the terminal's mode flags. What only
 * the child can see comes back as its exit code or through a pipe.
 */
#include "pc/terminal_signals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Plain words take the place of escape sequences, so searching the master's output shows whether
// the terminal was entered or left.
constexpr std::string_view ENTER = "<enter>";
constexpr std::string_view LEAVE = "<leave>";

// A pseudo-terminal: the child process owns the slave side as its terminal.
struct Pty {
    int master = -1;
    int slave = -1;
    Pty() {
        // After a failure both descriptors are -1: the tests stop at their check of master, and
        // the destructor closes nothing.
        if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) master = slave = -1;
    }
    ~Pty() {
        if (master < 0) return;
        close(master);
        close(slave);
    }
    std::string read_all(int timeout_ms = 2000) const {
        std::string out;
        pollfd p{master, POLLIN, 0};
        char buf[256];
        while (poll(&p, 1, timeout_ms) > 0) {
            const ssize_t n = ::read(master, buf, sizeof buf);
            if (n <= 0) break;
            out.append(buf, static_cast<std::size_t>(n));
            // The first bytes may take the full timeout, but after them 100 ms of silence ends the
            // reading. The parent holds the slave open as well, so the child's death alone brings
            // no hangup to stop on.
            timeout_ms = 100;
        }
        return out;
    }
};

termios raw_of(termios t) {
    cfmakeraw(&t);
    return t;
}

// Runs body in a child that owns the terminal's signals; returns its wait status.
template <class Body> int in_child(const Pty& pty, Body body) {
    const pid_t pid = fork();
    if (pid == 0) {
        // SIGSEGV is among the signals raised, and a zero limit keeps it from leaving a core file.
        const rlimit no_core{0, 0};
        setrlimit(RLIMIT_CORE, &no_core);
        termios shell{};
        tcgetattr(pty.slave, &shell);
        const termios raw = raw_of(shell);
        tcsetattr(pty.slave, TCSANOW, &raw);
        pc::TerminalSignals signals(pty.slave, shell, raw, ENTER, LEAVE);
        body(signals);
        // _exit runs neither the destructor of signals nor any exit handlers, so ordinary cleanup
        // cannot supply the LEAVE a test looks for. A signal that failed to end the child shows up
        // as exit code 0.
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

TEST(TerminalSignals, EndingSignalRestoresTheTerminalAndTakesItsCourse) {
    for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGSEGV}) {
        Pty pty;
        ASSERT_GE(pty.master, 0);
        termios before{};
        tcgetattr(pty.slave, &before);
        const int status = in_child(pty, [&](pc::TerminalSignals&) { raise(sig); });
        EXPECT_TRUE(WIFSIGNALED(status)) << sig;
        EXPECT_EQ(WTERMSIG(status), sig);
        EXPECT_NE(pty.read_all().find(LEAVE), std::string::npos) << sig;
        termios after{};
        tcgetattr(pty.slave, &after);
        // The child had cleared both flags through cfmakeraw. The settings belong to the terminal
        // and outlast the child, so equal flags here mean the shell's modes were put back.
        EXPECT_EQ(after.c_lflag & (ECHO | ICANON), before.c_lflag & (ECHO | ICANON)) << sig;
    }
}

TEST(TerminalSignals, ResizeComesThroughThePipe) {
    Pty pty;
    ASSERT_GE(pty.master, 0);
    const int status = in_child(pty, [](pc::TerminalSignals& s) {
        raise(SIGWINCH);
        pollfd p{s.event_fd(), POLLIN, 0};
        // The time limit turns a missing event into exit code 1 instead of a hang.
        const bool ok = poll(&p, 1, 1000) == 1 && s.take_events().resized;
        _exit(ok ? 0 : 1);
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(TerminalSignals, CtrlCBelongsToTheChildWhileItRuns) {
    Pty pty;
    ASSERT_GE(pty.master, 0);
    const int status = in_child(pty, [](pc::TerminalSignals& s) {
        s.set_handed_over(true);
        // Reaching the _exit below proves that SIGINT did not end the process; 7 differs from the
        // 0 that in_child uses when body returns.
        raise(SIGINT);
        s.set_handed_over(false);
        _exit(7);
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7);
}

TEST(TerminalSignals, ExitRestoresTheTerminal) {
    Pty pty;
    ASSERT_GE(pty.master, 0);
    // std::exit does not unwind the stack, so the destructor of signals is skipped and LEAVE has
    // to come from work done at process exit.
    in_child(pty, [](pc::TerminalSignals&) { std::exit(0); });
    EXPECT_NE(pty.read_all().find(LEAVE), std::string::npos);
}

// A program run before may leave the terminal non-blocking; with its output buffer full the
// restore waits for room instead of giving up.
TEST(TerminalSignals, RestoreWaitsForRoomOnANonBlockingTerminal) {
    Pty pty;
    ASSERT_GE(pty.master, 0);
    const pid_t pid = fork();
    if (pid == 0) {
        termios shell{};
        tcgetattr(pty.slave, &shell);
        const termios raw = raw_of(shell);
        tcsetattr(pty.slave, TCSANOW, &raw);
        pc::TerminalSignals signals(pty.slave, shell, raw, ENTER, LEAVE);
        fcntl(pty.slave, F_SETFL, fcntl(pty.slave, F_GETFL) | O_NONBLOCK);
        const std::string screenful(1024, '.');
        // Nobody reads the master yet, so the writes go on until the buffer is full and the
        // non-blocking write fails.
        while (::write(pty.slave, screenful.data(), screenful.size()) > 0) {}
        raise(SIGTERM);
        _exit(0);
    }
    usleep(300'000); // the buffer stays full a while
    const std::string out = pty.read_all();
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    // Finding LEAVE at the very end shows that it arrived whole, after all the dots.
    EXPECT_TRUE(out.ends_with(LEAVE)) << out.size() << " bytes";
}

TEST(TerminalSignals, SuspendLeavesAndResumeEntersAgain) {
    Pty pty;
    ASSERT_GE(pty.master, 0);
    const pid_t pid = fork();
    if (pid == 0) {
        // A group of its own under this one: the kernel ignores SIGTSTP in an orphaned group,
        // which the test's own group may be when run without job control.
        setpgid(0, 0);
        termios shell{};
        tcgetattr(pty.slave, &shell);
        const termios raw = raw_of(shell);
        pc::TerminalSignals signals(pty.slave, shell, raw, ENTER, LEAVE);
        // The child stops in here and goes on to the poll only after the parent sends SIGCONT.
        raise(SIGTSTP);
        pollfd p{signals.event_fd(), POLLIN, 0};
        _exit(poll(&p, 1, 1000) == 1 && signals.take_events().resumed ? 0 : 1);
    }
    int status = 0;
    // WUNTRACED makes waitpid return for a stopped child too; without it the parent would wait for
    // an exit that needs its own SIGCONT.
    waitpid(pid, &status, WUNTRACED);
    EXPECT_TRUE(WIFSTOPPED(status));
    // This read comes before SIGCONT, so LEAVE was sent before the stop. It also empties the
    // output, leaving the last read only what follows the resume.
    EXPECT_NE(pty.read_all().find(LEAVE), std::string::npos);
    kill(pid, SIGCONT);
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_NE(pty.read_all().find(ENTER), std::string::npos);
}

// A signal that ends the program reaches the program it runs, and that program's whole group,
// before the terminal is restored; one that does not end in a moment is killed.
TEST(TerminalSignals, AnEndingSignalIsPassedOnToTheRunningProgramsGroup) {
    for (const bool ignores : {false, true}) {
        Pty pty;
        ASSERT_GE(pty.master, 0);
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const int status = in_child(pty, [&](pc::TerminalSignals&) {
            int ready[2];
            if (pipe(ready) != 0) _exit(1);
            const pid_t program = fork();
            if (program == 0) {
                setpgid(0, 0);
                // The handler below captures nothing and so cannot name report; the pipe's write
                // end gets the fixed number 3 instead.
                dup2(report[1], 3);
                // In the second round the group's leader ignores SIGTERM, while the sub program
                // replaces the inherited setting with its own handler and still reports.
                if (ignores) signal(SIGTERM, SIG_IGN);
                if (fork() == 0) { // a program of its own, in the same group
                    signal(SIGTERM, [](int) {
                        (void)!write(3, "sub ended\n", 10);
                        _exit(0);
                    });
                    (void)!write(ready[1], "r", 1);
                    for (;;) pause();
                }
                for (;;) pause();
            }
            // Parent and child both set the group, so it exists whichever of them runs first.
            setpgid(program, program);
            // The byte read next is sent once the sub program's handler is in place; a SIGTERM
            // before that would go unreported.
            char c;
            (void)!read(ready[0], &c, 1);
            pc::TerminalSignals::set_child(program, true);
            raise(SIGTERM);
        });
        // With the parent's copy of the write end closed, the read below returns empty instead of
        // hanging once no writer is left.
        close(report[1]);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << ignores;
        EXPECT_NE(pty.read_all().find(LEAVE), std::string::npos) << ignores;
        char buf[64] = {};
        (void)!read(report[0], buf, sizeof buf - 1);
        close(report[0]);
        EXPECT_STREQ(buf, "sub ended\n") << ignores;
    }
}

} // namespace
