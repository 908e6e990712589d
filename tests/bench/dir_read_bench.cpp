// Reading a directory of 100,000 files through find-first/find-next, with aliases and
// attributes, beside "ls -l" on the same directory.
#include "dos/file_system.h"
#include "tests/bench/big_directory.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int file_count = 100000;

const BigDirectory& big() {
    static const BigDirectory d(file_count);
    return d;
}

std::size_t read_all(dos::FileSystem& fs) {
    dos::FindRecord rec;
    std::size_t n = 0;
    for (int e = fs.find_first(rec, "C:\\BIG\\*.*", 0x16); e == 0; e = fs.find_next(rec)) ++n;
    return n;
}

// A new file system each time: the aliases are built from the listing.
void BM_FindFirstRead(benchmark::State& state) {
    big(); // made before the clock runs
    for (auto _ : state) {
        dos::FileSystem fs({{'C', big().root()}}, big().root());
        const std::size_t n = read_all(fs);
        if (n != file_count + 2) state.SkipWithError("wrong entry count");
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * file_count);
}
BENCHMARK(BM_FindFirstRead)->Unit(benchmark::kMillisecond);

// The same file system again: the aliases come from the cache, attributes are read anew.
void BM_FindRepeatRead(benchmark::State& state) {
    dos::FileSystem fs({{'C', big().root()}}, big().root());
    read_all(fs);
    for (auto _ : state) benchmark::DoNotOptimize(read_all(fs));
    state.SetItemsProcessed(state.iterations() * file_count);
}
BENCHMARK(BM_FindRepeatRead)->Unit(benchmark::kMillisecond);

// "ls -l" on the same directory, its output thrown away.
void BM_LsLong(benchmark::State& state) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::string dir = big().dir();
    char ls[] = "ls", opt[] = "-l";
    char* argv[] = {ls, opt, dir.data(), nullptr};
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawnp(&pid, "ls", &actions, nullptr, argv, environ) != 0) {
            state.SkipWithError("ls not found");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
    }
    posix_spawn_file_actions_destroy(&actions);
    state.SetItemsProcessed(state.iterations() * file_count);
}
BENCHMARK(BM_LsLong)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
