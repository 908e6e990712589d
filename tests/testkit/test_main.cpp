// The test programs' main. Every test, and every program a test starts, runs with standard
// input from /dev/null and in a session with no controlling terminal, so that nothing started by
// a test can read or wait at the terminal the tests were typed at: zip asking for a password and
// unzip asking whether to go on after a full disk open /dev/tty or read standard input, and find
// neither. At a terminal and in CI the tests then see the same world.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A program that leads its process group (as an interactive shell starts one) cannot begin a
// session: it runs the tests in a child that can, and ends as that child ends; the child dies
// with it when it is killed (a timeout, Ctrl-C).
void leave_the_terminal() {
    const int null = ::open("/dev/null", O_RDONLY);
    if (null > 0) {
        ::dup2(null, 0);
        ::close(null);
    }
    if (::setsid() >= 0) return;
    std::fflush(nullptr);
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0) return;
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) ::_exit(1);
        ::setsid();
        return;
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
}

// The directories' name indexes the tests' listings write go to a cache of the tests' own,
// never the user's.
std::string own_cache() {
    std::string dir = (std::filesystem::temp_directory_path() / "qixtest-cache.XXXXXX").string();
    if (!::mkdtemp(dir.data())) return "";
    ::setenv("XDG_CACHE_HOME", dir.c_str(), 1);
    return dir;
}

} // namespace

int main(int argc, char** argv) {
    leave_the_terminal();
    const std::string cache = own_cache();
    testing::InitGoogleMock(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::error_code ec;
    if (!cache.empty()) std::filesystem::remove_all(cache, ec);
    return result;
}
