// The browser reading, sorting and drawing a directory of 100,000 files (a third of them
// under aliases, a third hidden) beside "ls -l" on the same directory, in one run: prints the
// times, their ratio and the peak memory of each side.
#include "browser/direct.h"
#include "frame/state/program.h"
#include "pc/headless_console.h"
#include "pc/key_codes.h"
#include "tests/bench/big_directory.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int FILE_COUNT = 100000;
constexpr int ROUNDS = 5;

using Clock = std::chrono::steady_clock;

// F3 on a fresh program: the browser opens on C:\BIG, reads, sorts and draws it, and Esc
// leaves. A fresh file system each time, so the aliases are made from the listing.
double browse_once(const std::string& root) {
    const auto start = Clock::now();
    dos::FileSystem fs({{'C', root}}, root + "/big");
    pc::HeadlessConsole console;
    frame::Program p(console, fs);
    p.BROWSE_SPEC = "*.*";
    p.BROWSE_SORT() = 1;
    console.keys({pc::key::ESC});
    browser::DIRECT(p);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The DOS layer's find-first/find-next alone over the same directory, for the share of the
// browser's time that is its own.
double find_once(const std::string& root) {
    const auto start = Clock::now();
    dos::FileSystem fs({{'C', root}}, root + "/big");
    dos::FindRecord rec;
    for (int e = fs.find_first(rec, "C:\\BIG\\*.*", 0x16); e == 0; e = fs.find_next(rec)) {}
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double ls_once(const std::string& dir) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::string d = dir;
    char ls[] = "ls", opt[] = "-l";
    char* argv[] = {ls, opt, d.data(), nullptr};
    const auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, "ls", &actions, nullptr, argv, environ) != 0) std::abort();
    int status = 0;
    waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

long peak_kib(int who) {
    rusage u{};
    getrusage(who, &u);
    return u.ru_maxrss;
}

} // namespace

int main() {
    const BigDirectory big(FILE_COUNT);
    const std::string& root = big.root();
    // ls first: a spawned child's peak counts the parent's memory until it execs.
    std::vector<double> browser_times, ls_times, find_times;
    for (int i = 0; i < ROUNDS; ++i) ls_times.push_back(ls_once(root + "/big"));
    const long ls_peak = peak_kib(RUSAGE_CHILDREN);
    const long before = peak_kib(RUSAGE_SELF);
    for (int i = 0; i < ROUNDS; ++i) {
        browser_times.push_back(browse_once(root));
        find_times.push_back(find_once(root));
    }
    const double b = median(browser_times), l = median(ls_times);
    std::printf("%d files, median of %d rounds\n", FILE_COUNT, ROUNDS);
    std::printf("browser (read, sort, draw): %8.1f ms   peak memory %ld KiB (%ld KiB before)\n",
                b * 1000, peak_kib(RUSAGE_SELF), before);
    std::printf("ls -l:                      %8.1f ms   peak memory %ld KiB\n", l * 1000, ls_peak);
    std::printf("DOS find alone:             %8.1f ms\n", median(find_times) * 1000);
    std::printf("ratio browser / ls -l:      %8.2f\n", b / l);
}
