// What the archiver benchmarks share: programs run as the command interpreter runs them (the
// DOS programs with their tail and drives in the environment), timed, with the peak memory
// of each, and the trees and archives of 100,000 names they work on.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace bench {

struct Timed {
    double ms = 0;
    long peak_kib = 0;
    int status = -1;
};

[[noreturn]] inline void fail(const std::string& why) {
    std::fprintf(stderr, "benchmark: %s\n", why.c_str());
    std::exit(1);
}

// Runs argv in cwd with these variables added, standard input from `input` (or nothing) and
// the output thrown away. The peak memory is the program's own, as /usr/bin/time tells it: a
// child's peak counts the memory of its parent until it starts its program, and time's is
// far smaller than the bench's.
inline Timed run(const std::vector<std::string>& program, const std::string& cwd,
                 const std::map<std::string, std::string>& env = {},
                 const std::string& input = "/dev/null") {
    const std::string peak_file =
        (std::filesystem::temp_directory_path() / ("qixbench-peak." + std::to_string(getpid())))
            .string();
    std::vector<std::string> argv{"/usr/bin/time", "-f", "%M", "-o", peak_file};
    argv.insert(argv.end(), program.begin(), program.end());
    std::vector<std::string> env_text;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (!env.contains(v.substr(0, v.find('=')))) env_text.push_back(v);
    }
    for (const auto& [name, value] : env) env_text.push_back(name + "=" + value);
    std::vector<char*> args, envp;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    for (const auto& e : env_text) envp.push_back(const_cast<char*>(e.c_str()));
    args.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0)
        fail("cannot start " + program[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    Timed t;
    t.ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    // The last line: time puts a line about a failed status before it.
    std::ifstream peak(peak_file);
    for (std::string line; std::getline(peak, line);)
        if (!line.empty()) t.peak_kib = std::atol(line.c_str());
    std::filesystem::remove(peak_file);
    t.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return t;
}

// A DOS program of this project as the interpreter starts it: C: is `root`, the current
// directory C:\ followed by `dir`.
inline Timed run_dos(const std::string& exe, const std::string& tail, const std::string& root,
                     const std::string& dir = "") {
    return run({std::string(QIX_BINARY_DIR) + "/archivers/" + exe},
               dir.empty() ? root : root + "/" + dir,
               {{"QIX_TAIL", tail},
                {"QIX_DRIVES", "C=" + root},
                {"QIX_DRIVE", "C"},
                {"QIX_CWD_C", "\\" + dir}});
}

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// One side's runs of a benchmark: each time, and the highest peak memory.
struct Side {
    std::vector<double> ms;
    long peak_kib = 0;
    void add(const Timed& t) {
        if (t.status != 0) fail("a run failed");
        ms.push_back(t.ms);
        peak_kib = std::max(peak_kib, t.peak_kib);
    }
    double min() const { return *std::min_element(ms.begin(), ms.end()); }
    double median() const { return bench::median(ms); }
};

inline std::string temp_root(const char* name) {
    std::string tmpl = (std::filesystem::temp_directory_path() / name).string() + ".XXXXXX";
    if (!mkdtemp(tmpl.data())) fail("no temporary directory");
    return tmpl;
}

// 100,000 members made by zip from 100 folders of 1000 small files (names past 65,535
// members give the archive its Zip64 end record); member i is dirNN/file%06d.txt.
constexpr int MEMBERS = 100000;

inline std::string member_name(int i) {
    char name[64];
    std::snprintf(name, sizeof name, "dir%02d/file%06d.txt", i / 1000, i);
    return name;
}

inline std::string make_big_archive(const std::string& root) {
    const std::filesystem::path src = std::filesystem::path(root) / "src";
    for (int i = 0; i < MEMBERS; ++i) {
        const std::filesystem::path file = src / member_name(i);
        if (i % 1000 == 0) std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "member " << i << " of the big archive\n";
    }
    const std::string archive = root + "/BIG.ZIP";
    if (run({"zip", "-q", "-r", "-D", archive, "."}, src.string()).status != 0)
        fail("zip could not make the archive");
    std::filesystem::remove_all(src);
    return archive;
}

} // namespace bench
