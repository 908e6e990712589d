// -s without a password, at a terminal of the test's own: PKZIP asks for the password once,
// for every zip run and for the test before a move, typed twice without echo.
#include "tests/archivers/archiver_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using archiver_tests::Desk;

// PKZIP run with a pseudo-terminal as its terminal: each answer is typed once the terminal
// shows the text before it. What the terminal showed, and the exit status.
struct AtTerminal {
    std::string shown;
    // Stays -1 when no pseudo-terminal could be opened, and becomes -1 again when PKZIP ended by a
    // signal.
    int status = -1;
};

AtTerminal pkzip_at_terminal(Desk& d, const std::string& tail,
                             const std::vector<std::pair<std::string, std::string>>& answers) {
    AtTerminal out;
    int master = -1, slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return out;
    const std::string exe = archiver_tests::program("PKZIP.EXE");
    const std::vector<std::string> env = {"QIX_TAIL=" + tail, "QIX_DRIVES=C=" + d.tree.root(),
                                          "QIX_DRIVE=C", "QIX_CWD_C=\\WORK",
                                          "PATH=" + std::string(std::getenv("PATH"))};
    const pid_t pid = fork();
    // The child starts a session of its own, because only a session leader can take the slave side
    // as its controlling terminal. Without one, /dev/tty would not lead to this pseudo-terminal.
    if (pid == 0) {
        ::setsid();
        ::ioctl(slave, TIOCSCTTY, 0);
        for (int fd = 0; fd < 3; ++fd) ::dup2(slave, fd);
        ::close(master);
        if (::chdir(d.work.c_str()) != 0) ::_exit(127);
        // The array must end with a null pointer. Its other pointers go into the strings of env,
        // which therefore have to stay in place until execve.
        std::vector<char*> envp;
        for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        char* argv[] = {const_cast<char*>(exe.c_str()), nullptr};
        ::execve(exe.c_str(), argv, envp.data());
        ::_exit(127);
    }
    ::close(slave);
    std::size_t next = 0;
    char buf[4096];
    // Ten seconds without output end the loop, so a prompt that has no scripted answer cannot hold
    // the test here for good.
    for (pollfd p{master, POLLIN, 0}; ::poll(&p, 1, 10000) > 0;) {
        const ssize_t n = ::read(master, buf, sizeof buf);
        if (n <= 0) break; // the terminal closes as PKZIP ends
        out.shown.append(buf, static_cast<std::size_t>(n));
        // Comparing with the end of all the text shown so far finds a prompt even when two reads
        // split it. The index moves on at each match, so an answer is typed once and in the order
        // given.
        if (next < answers.size() && out.shown.ends_with(answers[next].first)) {
            // The Enter key sends a carriage return, which a terminal in its usual mode hands to
            // the reader as a newline.
            const std::string typed = answers[next++].second + "\r";
            if (::write(master, typed.data(), typed.size()) < 0) break;
        }
    }
    ::close(master);
    int status = 0;
    ::waitpid(pid, &status, 0);
    out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

// The search resumes one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa".
std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(PkzipPassword, IsAskedForOnceForTheZipRunsAndTheTestBeforeAMove) {
    Desk d;
    d.tree.file("work/a.txt", "alpha\n");
    d.tree.file("work/b.txt", "beta\n");
    const auto run =
        pkzip_at_terminal(d, " -m -s A *.TXT",
                          {{"Enter password: ", "pass word"}, {"Verify password: ", "pass word"}});
    EXPECT_EQ(run.status, 0) << run.shown;
    EXPECT_EQ(count(run.shown, "Enter password: "), 1u) << run.shown;
    EXPECT_EQ(run.shown.find(".txt password:"), std::string::npos) << run.shown; // unzip's
    EXPECT_EQ(run.shown.find("pass word"), std::string::npos) << run.shown;      // no echo
    EXPECT_TRUE(d.tests_good("A.ZIP", "pass word"));
    EXPECT_FALSE(d.tests_good("A.ZIP", "other"));
    EXPECT_FALSE(d.tree.exists("work/a.txt"));
    EXPECT_FALSE(d.tree.exists("work/b.txt"));
}

TEST(PkzipPassword, TwoDifferentOrAnEmptyOneAreRefusedAndNothingIsDone) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> answers;
        std::string said;
    };
    // The second case scripts a single answer, since the refusal must come without a verification.
    // The third types the same text twice, so the two agree and it is the blank together with the
    // quote that is refused.
    for (const Case& c : {Case{{{"Enter password: ", "one"}, {"Verify password: ", "two"}},
                               "the passwords typed differ"},
                          Case{{{"Enter password: ", ""}}, "an empty password is none"},
                          Case{{{"Enter password: ", "a \"b"}, {"Verify password: ", "a \"b"}},
                               "a password with blanks cannot hold a quote"}}) {
        Desk d;
        d.tree.file("work/a.txt", "alpha\n");
        const auto run = pkzip_at_terminal(d, " -m -s A A.TXT", c.answers);
        EXPECT_EQ(run.status, 16) << run.shown;
        EXPECT_NE(run.shown.find(c.said), std::string::npos) << run.shown;
        EXPECT_FALSE(d.tree.exists("work/A.ZIP"));
        EXPECT_EQ(d.tree.read("work/a.txt"), "alpha\n");
    }
}

} // namespace
