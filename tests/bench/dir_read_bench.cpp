// Reading a directory of 100,000 files through find-first/find-next, with aliases and
// attributes, beside "ls -l" on the same directory.
#include "dos/file_system.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int file_count = 100000;

// One directory for the whole run: a third plain 8.3 names, a third long names that need
// aliases (sharing a few bases, so numbering is put to work), a third hidden dot-names.
class BigDirectory {
  public:
    BigDirectory() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "qixbench.XXXXXX").string();
        if (!mkdtemp(tmpl.data())) std::abort();
        root_ = tmpl;
        dir_ = root_ + "/big";
        std::filesystem::create_directory(dir_);
        char name[64];
        for (int i = 0; i < file_count; ++i) {
            switch (i % 3) {
            case 0:
                std::snprintf(name, sizeof name, "F%07d.TXT", i);
                break;
            case 1:
                std::snprintf(name, sizeof name, "Report %d final.docx", i);
                break;
            default:
                std::snprintf(name, sizeof name, ".config%d", i);
                break;
            }
            const int fd = ::open((dir_ + "/" + name).c_str(), O_CREAT | O_WRONLY, 0644);
            if (fd < 0) std::abort();
            ::close(fd);
        }
        // Listings of a directory changed moments ago are not trusted; let it settle.
        std::this_thread::sleep_for(std::chrono::seconds(3));
    }
    ~BigDirectory() { std::filesystem::remove_all(root_); }
    const std::string& root() const { return root_; }
    const std::string& dir() const { return dir_; }

  private:
    std::string root_;
    std::string dir_;
};

const BigDirectory& big() {
    static const BigDirectory d;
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
