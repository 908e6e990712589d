// The browser's copy pass over 1,200 tagged files, which sends its status cells while it goes
// on, beside "cp" of the same files, in one run: prints the minimum and median times, their
// ratio, and how many screens the pass sent (at most 30 a second).
#include "browser/direct.h"
#include "frame/state/program.h"
#include "pc/headless_console.h"
#include "pc/key_codes.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

constexpr int FILE_COUNT = 1200;
constexpr int FILE_BYTES = 4096;
constexpr int ROUNDS = 5;

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// Counts the screens instead of showing them; present does not call the base class.
class CountingConsole : public pc::HeadlessConsole {
  public:
    int sent = 0;
    void present() override { ++sent; }
};

// T tags every file, C copies them to D:\ in Overwrite mode; the pass ends on the list.
double browse_once(const std::string& root, int& sent) {
    // D: starts empty in each round, so every pass creates its files anew, as cp_once does too.
    fs::remove_all(root + "/d");
    fs::create_directory(root + "/d");
    dos::FileSystem dos_fs({{'C', root + "/c"}, {'D', root + "/d"}}, root + "/c");
    CountingConsole console;
    frame::Program p(console, dos_fs);
    p.BROWSE_SPEC = "*.*";
    p.BROWSE_SORT() = 1;
    p.browser.COPY_MODE = 0;
    // The whole session is queued before DIRECT starts, since nobody types while it runs. Esc
    // comes last, to leave the browser once the pass is over.
    console.keys({'T', 'C'});
    console.type("D:\\");
    console.keys({pc::key::ENTER, pc::key::ENTER, pc::HeadlessConsole::NOT_YET, pc::key::ESC});
    // The set-up above is not timed, but DIRECT's own reading, drawing and tagging are, so the
    // result is more than the bare copying.
    const auto start = Clock::now();
    browser::DIRECT(p);
    const double t = std::chrono::duration<double>(Clock::now() - start).count();
    // Overwritten on each call: main prints the screens of the last round, not a sum.
    sent = console.sent;
    return t;
}

double cp_once(const std::string& root, const std::vector<std::string>& files) {
    fs::remove_all(root + "/d");
    fs::create_directory(root + "/d");
    std::vector<std::string> args = {"cp", "-p"};
    args.insert(args.end(), files.begin(), files.end());
    args.push_back(root + "/d");
    std::vector<char*> argv;
    // Pointers are taken only once args is complete, as a later push_back could move the strings.
    // The list must end in a null pointer.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The time covers starting cp and waiting for its end, not just the copying.
    const auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, "cp", nullptr, nullptr, argv.data(), environ) != 0) std::abort();
    int status = 0;
    waitpid(pid, &status, 0);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Takes a copy, so the caller's order stays. v must not be empty; with 5 rounds the result is
// element 2 of the sorted times.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double least(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

} // namespace

int main() {
    // An array, not a pointer to a literal, because mkdtemp writes the chosen name over the X's.
    char pattern[] = "/tmp/qix-copy-bench.XXXXXX";
    const std::string root = mkdtemp(pattern);
    fs::create_directory(root + "/c");
    std::vector<std::string> files;
    const std::string bytes(FILE_BYTES, 'x');
    for (int i = 0; i < FILE_COUNT; ++i) {
        char name[32];
        // The names fit 8.3, such as F00042.TXT, so they need no aliases.
        std::snprintf(name, sizeof name, "/c/F%05d.TXT", i);
        files.push_back(root + name);
        // The temporary stream closes at the end of the statement, so the file is written out
        // before the passes start.
        std::ofstream(files.back()) << bytes;
    }
    std::vector<double> pass_times, cp_times;
    int sent = 0;
    // The two sides take turns, so a slow spell of the machine tends to touch both.
    for (int i = 0; i < ROUNDS; ++i) {
        pass_times.push_back(browse_once(root, sent));
        cp_times.push_back(cp_once(root, files));
    }
    fs::remove_all(root);
    std::printf("%d files of %d bytes, %d rounds\n", FILE_COUNT, FILE_BYTES, ROUNDS);
    std::printf("browser copy pass: min %8.1f ms  median %8.1f ms  (%d screens sent)\n",
                least(pass_times) * 1000, median(pass_times) * 1000, sent);
    std::printf("cp -p:             min %8.1f ms  median %8.1f ms\n", least(cp_times) * 1000,
                median(cp_times) * 1000);
    std::printf("ratio pass / cp:   min %8.2f      median %8.2f\n",
                least(pass_times) / least(cp_times), median(pass_times) / median(cp_times));
}
