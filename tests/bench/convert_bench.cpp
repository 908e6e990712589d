// The conversion of a tree of 10,000 files, as an LZH and as a tar.gz archive, into a ZIP
// archive: our converter in batch form (the unpack, PKZIP moving the files, and the proof of
// the new archive against the unpacker's member list) beside the same done by hand with
// lhasa or tar and then zip -r, in one run: min and median of each and their ratio (the goal
// is at most 1.3).
#include "convert/converts.h"
#include "pc/headless_console.h"
#include "tests/bench/archiver_bench.h"
#include "tests/testkit/old_archives.h"

#include <fcntl.h>

namespace {

constexpr int ROUNDS = 5;
constexpr int DIRS = 100, FILES = 100; // 10,000 files

std::string file_name(int d, int f) {
    char name[32];
    std::snprintf(name, sizeof name, "dir%02d/file%04d.txt", d, f);
    return name;
}
std::string file_data(int d, int f) {
    return "file " + std::to_string(f) + " of folder " + std::to_string(d) + "\n";
}

void make_archives(const std::string& root) {
    testkit::Members members;
    const std::string src = root + "/src";
    for (int d = 0; d < DIRS; ++d) {
        std::filesystem::create_directories(src + "/" + file_name(d, 0).substr(0, 5));
        for (int f = 0; f < FILES; ++f) {
            members.emplace_back(file_name(d, f), file_data(d, f));
            std::ofstream(src + "/" + file_name(d, f)) << file_data(d, f);
        }
    }
    std::ofstream(root + "/TREE.LZH", std::ios::binary) << testkit::lzh_bytes(members);
    if (bench::run({"tar", "czf", root + "/TREE.TGZ", "."}, src).status != 0)
        bench::fail("tar could not make the archive");
    std::filesystem::remove_all(src);
}

struct Side {
    std::vector<double> ms;
    void add(double t) { ms.push_back(t); }
    double min() const { return *std::min_element(ms.begin(), ms.end()); }
    double median() const { return bench::median(ms); }
};

// Standard output away while the converter's programs write to it.
class Quiet {
  public:
    Quiet() : saved_(::dup(1)) {
        std::fflush(stdout);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::close(null);
    }
    ~Quiet() {
        std::fflush(stdout);
        ::dup2(saved_, 1);
        ::close(saved_);
    }

  private:
    int saved_;
};

// Our conversion of C:\WORK\<archive> into C:\WORK\TREE.ZIP, timed.
double ours(const std::string& root, const std::string& archive, const std::string& program) {
    std::filesystem::remove(root + "/WORK/TREE.ZIP");
    pc::HeadlessConsole console;
    dos::FileSystem fs{dos::DriveTable{{'C', root}}, root + "/WORK"};
    frame::Program p{console, fs};
    p.cfg.SAV_PTH = "C:\\QIX\\";
    p.convert.CONVERT_STATUS = 2;
    p.convert.CONVERT_PROGRAM = program;
    p.opt.ZIP_NAME = archive;
    const auto start = std::chrono::steady_clock::now();
    try {
        const Quiet quiet;
        convert::CONVERTS(p);
    } catch (const pc::OutOfKeys&) { // the message window of a conversion that failed
        p.convert.CHECKED = false;
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!p.convert.CHECKED) bench::fail("our conversion of " + archive + " failed its proof");
    return ms;
}

// The same by hand: the unpack into an empty directory, then zip -r there.
double by_hand(const std::string& root, const std::vector<std::string>& unpack) {
    const std::string dir = root + "/HAND";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::remove(root + "/HAND.ZIP");
    const bench::Timed u = bench::run(unpack, dir);
    const bench::Timed z = bench::run({"zip", "-q", "-r", root + "/HAND.ZIP", "."}, dir);
    if (u.status != 0 || z.status != 0) bench::fail("the conversion by hand failed");
    return u.ms + z.ms;
}

// The two DOS programs the converter runs, alone, as the interpreter starts them: what of the
// converter's time is theirs and what its own (the scratch directory, the walk, the proof).
double programs_alone(const std::string& root, const std::string& archive,
                      const std::string& program) {
    std::filesystem::remove_all(root + "/ALONE");
    std::filesystem::create_directories(root + "/ALONE");
    std::filesystem::remove(root + "/ALONE.ZIP");
    const std::string exe = program.substr(0, program.find(' ')) + ".EXE";
    const std::string option =
        program.find(' ') == std::string::npos ? "" : program.substr(program.find(' '));
    const bench::Timed u = bench::run_dos(exe, option + " WORK\\" + archive + " C:\\ALONE\\", root);
    const bench::Timed z = bench::run_dos("PKZIP.EXE", " -m -r -p C:\\ALONE C:\\ALONE\\*.*", root);
    if (u.status != 0 || z.status != 0) bench::fail("the DOS programs alone failed");
    return u.ms + z.ms;
}

void measure(const std::string& root, const char* what, const std::string& archive,
             const std::string& program, const std::vector<std::string>& unpack) {
    Side us, alone, them;
    for (int round = 0; round < ROUNDS; ++round) {
        us.add(ours(root, archive, program));
        alone.add(programs_alone(root, archive, program));
        them.add(by_hand(root, unpack));
    }
    std::printf("%s, %d files, %d rounds (min / median)\n", what, DIRS * FILES, ROUNDS);
    std::printf("  converter with its proof: %8.1f / %8.1f ms\n", us.min(), us.median());
    std::printf("  its two programs alone:   %8.1f / %8.1f ms\n", alone.min(), alone.median());
    std::printf("  unpack + zip -r by hand:  %8.1f / %8.1f ms\n", them.min(), them.median());
    std::printf("  ratio: %.2f / %.2f (goal: at most 1.3); of which the programs alone %.2f / "
                "%.2f\n",
                us.min() / them.min(), us.median() / them.median(), alone.min() / them.min(),
                alone.median() / them.median());
}

} // namespace

int main() {
    const std::string root = bench::temp_root("qixconvertbench");
    std::filesystem::create_directories(root + "/WORK");
    std::filesystem::create_directories(root + "/QIX");
    make_archives(root + "/WORK");
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
    setenv("PATH", (std::string(QIX_BINARY_DIR) + "/archivers:" + path).c_str(), 1);
    measure(root, "LZH (LHA e)", "TREE.LZH", "LHA e", {"lha", "xq", root + "/WORK/TREE.LZH"});
    measure(root, "tar.gz (UNPACK)", "TREE.TGZ", "UNPACK", {"tar", "xzf", root + "/WORK/TREE.TGZ"});
    std::filesystem::remove_all(root);
}
