// PKZIP -v and PKUNZIP -v on an archive of 100,000 members (with its Zip64 end record) beside
// "unzip -v", in one run: the times, their ratios (the goal is at most 0.5) and the peak
// memory of each; then the peak memory on an archive of 2 GB in two members, which should be
// no more than on a small one: only the tail and the central directory are read.
#include "tests/bench/archiver_bench.h"

namespace {

constexpr int ROUNDS = 5;

struct Side {
    explicit Side(const char* w) : what(w) {}
    const char* what;
    std::vector<double> ms;
    long peak_kib = 0;
};

void measure(Side& side, const bench::Timed& t) {
    if (t.status != 0) bench::fail(std::string(side.what) + " failed");
    side.ms.push_back(t.ms);
    side.peak_kib = std::max(side.peak_kib, t.peak_kib);
}

// Two members of 1 GiB each, stored; the files are sparse, so only the archive takes room.
std::string make_huge_archive(const std::string& root) {
    for (const char* name : {"a.bin", "b.bin"}) {
        std::ofstream(root + "/" + name).close();
        if (truncate((root + "/" + name).c_str(), 1L << 30) != 0) bench::fail("no sparse file");
    }
    const std::string archive = root + "/HUGE.ZIP";
    if (bench::run({"zip", "-q", "-0", archive, "a.bin", "b.bin"}, root).status != 0)
        bench::fail("zip could not make the 2 GB archive");
    std::filesystem::remove(root + "/a.bin");
    std::filesystem::remove(root + "/b.bin");
    return archive;
}

} // namespace

int main() {
    const std::string root = bench::temp_root("qixviewbench");
    const std::string archive = bench::make_big_archive(root);
    Side pkzip{"PKZIP -v"}, pkunzip{"PKUNZIP -v"}, unzip{"unzip -v"};
    for (int round = 0; round < ROUNDS; ++round) {
        measure(pkzip, bench::run_dos("PKZIP.EXE", " -v C:\\BIG.ZIP", root));
        measure(pkunzip, bench::run_dos("PKUNZIP.EXE", " -v C:\\BIG.ZIP", root));
        measure(unzip, bench::run({"unzip", "-v", archive}, root));
    }
    std::printf("%d members, %.1f MiB, median of %d rounds\n", bench::MEMBERS,
                static_cast<double>(std::filesystem::file_size(archive)) / (1 << 20), ROUNDS);
    const double theirs = bench::median(unzip.ms);
    for (const Side* s : {&pkzip, &pkunzip, &unzip})
        std::printf("%-11s %8.1f ms   peak memory %6ld KiB   ratio to unzip -v %.2f\n", s->what,
                    bench::median(s->ms), s->peak_kib, bench::median(s->ms) / theirs);
    std::printf("goal: at most 0.5\n");
    std::filesystem::remove(archive);

    const std::string huge = make_huge_archive(root);
    Side huge_pkzip{"PKZIP -v"}, huge_pkunzip{"PKUNZIP -v"}, huge_unzip{"unzip -v"};
    measure(huge_pkzip, bench::run_dos("PKZIP.EXE", " -v C:\\HUGE.ZIP", root));
    measure(huge_pkunzip, bench::run_dos("PKUNZIP.EXE", " -v C:\\HUGE.ZIP", root));
    measure(huge_unzip, bench::run({"unzip", "-v", huge}, root));
    std::printf("2 members, %.1f MiB:\n",
                static_cast<double>(std::filesystem::file_size(huge)) / (1 << 20));
    for (const Side* s : {&huge_pkzip, &huge_pkunzip, &huge_unzip})
        std::printf("%-11s %8.1f ms   peak memory %6ld KiB\n", s->what, s->ms.front(), s->peak_kib);
    std::filesystem::remove_all(root);
}
