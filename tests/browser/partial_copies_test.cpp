// The hidden new file of a copy never outlives its run: a signal that ends the program during
// the copy removes it, and the files of runs no longer alive go when the browser next writes
// into their directory.
#include "browser/direct.h"
#include "frame/state/program.h"
#include "pc/key_codes.h"
#include "tests/browser/file_ops_world.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace browsertest;

// A process id that no process has: a child's, once it has ended and been reaped.
pid_t dead_pid() {
    const pid_t pid = fork();
    if (pid == 0) _exit(0);
    waitpid(pid, nullptr, 0);
    return pid;
}

void age(const std::string& path, int seconds) {
    const timespec then{time(nullptr) - seconds, 0};
    const timespec times[2] = {then, then};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

std::vector<std::string> partials_in(const std::string& dir) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().starts_with(".qix-new-"))
            out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(FileOps, PartialCopiesOfRunsNoLongerAliveGoWhenTheBrowserWritesThere) {
    const std::string dead = std::to_string(dead_pid()), live = std::to_string(getpid());
    struct Partial {
        std::string name;
        int age; // seconds since it was last written
        bool stays;
    };
    const Partial partials[] = {
        {".qix-new-" + dead + "-aaaaaa", 3600, false},
        {".qix-new-" + dead + "-bbbbbb", 0, true},       // still being written, as far as one knows
        {".qix-new-" + live + "-cccccc", 3600, true},    // its run is alive
        {".qix-new-XYZabc", 3600, true},                 // no run's name
        {".qix-new-" + dead + "x-dddddd", 3600, true},   // no id in its name
        {".qix-new-" + dead + "-notes.txt", 3600, true}, // not what a copy names one
    };
    for (const Partial& f : partials) {
        tree.file("d/" + f.name, "part");
        age(tree.path("d/" + f.name), f.age);
    }
    keys({key::DOWN, key::DOWN, 'C'});
    type("D:\\");
    keys({key::ENTER, key::ENTER, key::ESC});
    EXPECT_TRUE(browse());
    EXPECT_EQ(tree.read("d/A.TXT"), "a");
    for (const Partial& f : partials) EXPECT_EQ(tree.exists("d/" + f.name), f.stays) << f.name;
}

// Raises SIGTERM once the copy has begun: when the percentage after the name is sent. The
// name's own send takes a slow terminal's time, so that the copy's first report is sent.
class EndingConsole : public ziptest::SeeingConsole {
  public:
    void present() override {
        if (ziptest::text(screen(), 13, 15, 10) != "Copying...") return;
        if (ziptest::text(screen(), 13, 52, 1) == "%") raise(SIGTERM);
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
};

TEST_F(FileOps, ACopyEndedByASignalLeavesNoPartialFile) {
    tree.file("c/WORK/BIG.BIN", std::string(8 << 20, 'b'));
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        setsid();
        const int null = open("/dev/null", O_RDONLY);
        dup2(null, 0);
        EndingConsole ending;
        dos::FileSystem child_fs{dos::DriveTable{{'C', c}, {'D', d}}, work};
        frame::Program child{ending, child_fs};
        child.BROWSE_SPEC = "*.*";
        child.BROWSE_SORT() = 1;
        ending.keys({key::DOWN, key::DOWN, 'C'});
        ending.type("D:\\");
        ending.keys({key::ENTER, key::ENTER, key::ESC});
        try {
            browser::DIRECT(child);
        } catch (...) {}
        _exit(3); // the signal should have ended it
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    EXPECT_EQ(partials_in(d), std::vector<std::string>{});
    EXPECT_FALSE(tree.exists("d/BIG.BIN"));
    EXPECT_TRUE(tree.exists("c/WORK/BIG.BIN"));
}

} // namespace
