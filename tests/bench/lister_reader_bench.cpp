// The lister's reader on archives of 100,000 members made here by Info-ZIP's zip, plain and
// streamed, beside "zipinfo -1" on the same files in the same run: times, their ratio (the
// goal is 20 or more) and the peak memory of a process that only reads (the goal is under
// 16 MiB).
#include "archivers/common/spawn.h"
#include "dos/file_system.h"
#include "lister/reader/archive_directory.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr std::size_t MEMBERS = 100000;
constexpr int RUNS = 20;

void fail(const std::string& why) {
    std::fprintf(stderr, "lister_reader_bench: %s\n", why.c_str());
    std::exit(1);
}

// 100 folders of 1000 small text files, the kind of tree a source archive holds.
void make_tree(const std::filesystem::path& root) {
    char name[64];
    for (std::size_t i = 0; i < MEMBERS; ++i) {
        std::snprintf(name, sizeof name, "src/dir%03zu/file%06zu.txt", i / 1000, i);
        const std::filesystem::path file = root / name;
        if (i % 1000 == 0) std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file);
        for (std::size_t line = 0; line <= i % 20; ++line)
            out << "line " << line << " of " << i << '\n';
    }
}

void zip_tree(const std::filesystem::path& root, const std::string& archive, bool streamed) {
    archivers::Run r({"zip", "-q", "-r", "-D", streamed ? "-" : archive, "src"});
    r.cwd = root.string();
    r.capture = streamed; // written to a pipe, zip streams every member
    const archivers::Outcome out = archivers::run(r);
    if (out.status != 0) fail("zip failed");
    if (streamed) std::ofstream(root / archive, std::ios::binary) << out.output;
}

double milliseconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

std::size_t read_once(dos::FileSystem& fs, const std::string& archive) {
    lister::ArchiveDirectory dir;
    if (lister::read_directory(fs, archive, dir) != lister::ReadEnd::Listed) return 0;
    return dir.members.count();
}

// The most memory this process has held, from the kernel's high-water mark of its own
// address space (what a parent sees through wait4 also counts the parent's, here).
long peak_kib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// Runs zipinfo -1 with its output thrown away.
void run_zipinfo(const std::filesystem::path& file) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::string path = file.string();
    char zipinfo[] = "zipinfo", names[] = "-1";
    char* argv[] = {zipinfo, names, path.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "zipinfo", &actions, nullptr, argv, environ) != 0) fail("no zipinfo");
    int status = 0;
    waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
}

std::size_t zipinfo_names(const std::filesystem::path& file) {
    archivers::Run r({"zipinfo", "-1", file.string()});
    r.capture = true;
    const std::string out = archivers::run(r).output;
    return static_cast<std::size_t>(std::count(out.begin(), out.end(), '\n'));
}

void compare(const std::filesystem::path& root, const std::string& archive, const char* what,
             const std::string& self) {
    const std::filesystem::path file = root / archive;
    dos::FileSystem fs({{'C', root.string()}}, root.string());
    if (read_once(fs, archive) != MEMBERS) fail(std::string(what) + ": the reader missed members");
    if (zipinfo_names(file) != MEMBERS) fail(std::string(what) + ": zipinfo missed members");
    double ours = 1e9, theirs = 1e9;
    for (int run = 0; run < RUNS; ++run) {
        auto start = std::chrono::steady_clock::now();
        read_once(fs, archive);
        ours = std::min(ours, milliseconds_since(start));
        start = std::chrono::steady_clock::now();
        run_zipinfo(file);
        theirs = std::min(theirs, milliseconds_since(start));
    }
    // A process of its own that reads once and tells its peak.
    archivers::Run reader({self, "--read", root.string(), archive});
    reader.capture = true;
    const archivers::Outcome out = archivers::run(reader);
    if (out.status != 0) fail(std::string(what) + ": the reading process failed");
    const double peak_mib = std::stod(out.output) / 1024.0;
    const double ratio = theirs / ours;
    std::printf("%-8s %zu members, %.1f MiB: reader %.2f ms, zipinfo -1 %.2f ms, ratio %.1f "
                "(goal 20: %s); reader's peak memory %.1f MiB (goal under 16: %s)\n",
                what, MEMBERS, static_cast<double>(std::filesystem::file_size(file)) / 1048576.0,
                ours, theirs, ratio, ratio >= 20 ? "met" : "missed", peak_mib,
                peak_mib < 16 ? "met" : "missed");
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--read") {
        dos::FileSystem fs({{'C', argv[2]}}, argv[2]);
        if (read_once(fs, argv[3]) != MEMBERS) return 1;
        std::printf("%ld\n", peak_kib());
        return 0;
    }
    std::string tmpl = (std::filesystem::temp_directory_path() / "qixlistbench.XXXXXX").string();
    if (!mkdtemp(tmpl.data())) fail("no temporary directory");
    const std::filesystem::path root = tmpl;
    std::printf("making 100,000 files and two archives of them...\n");
    std::fflush(stdout);
    make_tree(root);
    zip_tree(root, "PLAIN.ZIP", false);
    zip_tree(root, "STREAMED.ZIP", true);
    std::filesystem::remove_all(root / "src");
    // Files written moments ago are still being written back; let that settle first.
    ::sync();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    compare(root, "PLAIN.ZIP", "plain", self);
    compare(root, "STREAMED.ZIP", "streamed", self);
    std::filesystem::remove_all(root);
    return 0;
}
