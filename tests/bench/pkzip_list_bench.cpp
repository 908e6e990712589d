// PKZIP adding 1,000 files named in a list file, as the browser hands them over, from a
// directory of 100,000 files and from one of a million, beside "zip -@" given the same files,
// in one run: the min and median times, their ratio (the goal is at most 1.2 at 100,000 and
// 1.5 at a million) and the peak memory of each.
#include "dos/file_system.h"
#include "tests/bench/archiver_bench.h"
#include "zipfmt/zip_directory.h"

#include <thread>

namespace {

constexpr int PICKED = 1000;
constexpr int ROUNDS = 7;

// A third plain 8.3 names, a third long names shown under aliases, a third hidden.
std::string file_name(int i) {
    char name[64];
    if (i % 3 == 0) std::snprintf(name, sizeof name, "F%07d.TXT", i);
    if (i % 3 == 1) std::snprintf(name, sizeof name, "Report %d final.docx", i);
    if (i % 3 == 2) std::snprintf(name, sizeof name, ".config%d", i);
    return name;
}

// Plain and aliased names alternately, spread over the whole directory.
int picked(int k, int files) {
    return (files / PICKED - 1) * k + k % 2;
}

void measure(int files, double goal) {
    const std::string root = bench::temp_root("qixzipbench");
    // The name indexes go with the directories, not into the user's cache.
    ::setenv("XDG_CACHE_HOME", (root + "/cache").c_str(), 1);
    const std::string dir = root + "/BIG";
    std::filesystem::create_directories(dir);
    std::filesystem::create_directories(root + "/OUT");
    const std::string text(4096, 'x');
    std::vector<bool> is_picked(files, false);
    for (int k = 0; k < PICKED; ++k) is_picked[picked(k, files)] = true;
    for (int i = 0; i < files; ++i) {
        const int fd = ::open((dir + "/" + file_name(i)).c_str(), O_CREAT | O_WRONLY, 0644);
        if (fd < 0) bench::fail("cannot make the directory");
        if (is_picked[i] && ::write(fd, text.data(), text.size()) < 0) bench::fail("cannot write");
        ::close(fd);
    }
    // The list file names the files by their DOS names, as the browser writes it; a child
    // reads the directory for them, so that this process stays small. The browser shows a
    // directory some time after it last changed, not within the clock tick.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    if (const pid_t child = fork(); child == 0) {
        dos::FileSystem fs({{'C', root}}, root);
        const auto entries = fs.list("C:\\BIG");
        if (!entries) _exit(1);
        std::map<std::string, std::string> dos_of;
        for (const auto& e : *entries) dos_of[e.host_name] = e.name;
        std::ofstream dos_list(root + "/NAMES.LST", std::ios::binary);
        std::ofstream host_list(root + "/names.txt");
        for (int k = 0; k < PICKED; ++k) {
            dos_list << "C:\\BIG\\" << dos_of.at(file_name(picked(k, files))) << "\r\n";
            host_list << file_name(picked(k, files)) << "\n";
        }
        dos_list.close();
        host_list.close();
        _exit(dos_list && host_list ? 0 : 1);
    } else {
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child || status != 0)
            bench::fail("cannot write the list files");
    }

    std::vector<double> ours, theirs;
    long our_peak = 0, their_peak = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        std::filesystem::remove(root + "/OUT/A.ZIP");
        std::filesystem::remove(root + "/OUT/b.zip");
        const bench::Timed a =
            bench::run_dos("PKZIP.EXE", " C:\\OUT\\A.ZIP @C:\\NAMES.LST", root, "BIG");
        const bench::Timed b =
            bench::run({"zip", root + "/OUT/b.zip", "-@"}, dir, {}, root + "/names.txt");
        if (a.status != 0 || b.status != 0) bench::fail("a run failed");
        ours.push_back(a.ms);
        theirs.push_back(b.ms);
        our_peak = std::max(our_peak, a.peak_kib);
        their_peak = std::max(their_peak, b.peak_kib);
    }
    const auto members = [&](const std::string& zip) {
        const auto d = zipfmt::read_zip_directory(root + "/OUT/" + zip);
        return d ? d->members.size() : 0;
    };
    if (members("A.ZIP") != PICKED || members("b.zip") != PICKED) bench::fail("wrong members");
    const double o = bench::median(ours), t = bench::median(theirs);
    std::printf("%d of %d files from a list file, %d rounds\n", PICKED, files, ROUNDS);
    std::printf("PKZIP @list:  min %7.1f ms  median %7.1f ms   peak memory %ld KiB\n",
                *std::min_element(ours.begin(), ours.end()), o, our_peak);
    std::printf("zip -@:       min %7.1f ms  median %7.1f ms   peak memory %ld KiB\n",
                *std::min_element(theirs.begin(), theirs.end()), t, their_peak);
    std::printf("ratio PKZIP / zip -@: %.2f (goal: at most %.1f)\n", o / t, goal);
    std::filesystem::remove_all(root);
}

} // namespace

// With "small", only the directory of 100,000 files.
int main(int argc, char** argv) {
    measure(100000, 1.2);
    if (argc < 2 || std::string_view(argv[1]) != "small") measure(1000000, 1.5);
}
