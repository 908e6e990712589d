// The launcher's own cost beside the program's own start. bin/qixer of a stripped install is
// started as a user starts it, without arguments, on a program directory it has already linked;
// it starts a stand-in that does nothing (/bin/true) in the program's place, so that what is
// timed beyond the stand-in's own start is the launcher's work. Beside it: the program's own
// start, to its version line.
#include "tests/bench/archiver_bench.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int RUNS = 200;

struct Series {
    const char* what;
    std::vector<std::string> argv;
    std::vector<double> ms;
};

} // namespace

int main() {
    const std::string root = bench::temp_root("qix_launcher_bench");
    const std::string prefix = root + "/prefix";
    if (bench::run({"cmake", "--install", QIX_BINARY_DIR, "--prefix", prefix, "--strip"}, root)
            .status != 0)
        bench::fail("cmake --install failed");
    // The same launcher and share/qix, with the stand-in for the program.
    const std::string alike = root + "/alike";
    fs::create_directories(alike + "/bin");
    fs::create_directories(alike + "/libexec/qix");
    fs::create_directories(alike + "/share");
    fs::copy_file(prefix + "/bin/qixer", alike + "/bin/qixer");
    fs::copy_file("/bin/true", alike + "/libexec/qix/qixer");
    fs::create_directory_symlink(prefix + "/share/qix", alike + "/share/qix");
    const std::string home = root + "/home";
    fs::create_directories(home);
    const std::map<std::string, std::string> env = {{"HOME", home},
                                                    {"XDG_DATA_HOME", home + "/.local/share"},
                                                    {"QIX_DRIVES", "C=" + home + ";Z=/"}};

    Series program{"qixer --version (the program's own start)",
                   {prefix + "/libexec/qix/qixer", "--version"},
                   {}};
    Series launched{"bin/qixer starting the stand-in", {alike + "/bin/qixer"}, {}};
    Series stand_in{"the stand-in alone", {"/bin/true"}, {}};
    if (bench::run(launched.argv, home, env).status != 0) bench::fail("the launcher failed");
    if (!fs::is_symlink(home + "/.local/share/qix/PKZIP.EXE")) bench::fail("no links made");
    for (int i = 0; i < RUNS; ++i)
        for (Series* s : {&program, &launched, &stand_in})
            s->ms.push_back(bench::run(s->argv, home, env).ms);

    std::printf("%d runs each\n", RUNS);
    for (const Series* s : {&program, &launched, &stand_in})
        std::printf("  %-44s min %6.2f ms  median %6.2f ms\n", s->what,
                    *std::min_element(s->ms.begin(), s->ms.end()), bench::median(s->ms));
    const auto least = [](const Series& s) { return *std::min_element(s.ms.begin(), s.ms.end()); };
    const double own_min = least(launched) - least(stand_in);
    const double own_median = bench::median(launched.ms) - bench::median(stand_in.ms);
    std::printf("the launcher's own cost: min %.2f ms, median %.2f ms (goal: under 5 ms)\n",
                own_min, own_median);
    std::printf("ratio to the program's own start: min %.2f, median %.2f\n",
                own_min / least(program), own_median / bench::median(program.ms));
    fs::remove_all(root);
    return own_median < 5 ? 0 : 1;
}
