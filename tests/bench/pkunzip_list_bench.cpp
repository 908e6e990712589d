// PKUNZIP extracting 1,000 members named in a list file from an archive of 100,000 members,
// beside unzip given the same names, in one run: min and median of the times, their ratio (the
// goal is at most 1.05) and the peak memory of each.
#include "tests/bench/archiver_bench.h"

namespace {

// With 100,000 members in the archive the picks lie 100000 / 1000 = 100 apart. PICKED must not
// exceed bench::MEMBERS, or the integer division gives 0 and every pick is the same member.
constexpr int PICKED = 1000;
constexpr int ROUNDS = 5;

} // namespace

int main() {
    const std::string root = bench::temp_root("qixunzipbench");
    const std::string archive = bench::make_big_archive(root);
    std::filesystem::create_directories(root + "/OURS");
    std::filesystem::create_directories(root + "/THEIRS");
    // -j drops the stored folders, so the files land directly in THEIRS where the count below
    // looks; -o lets the later rounds overwrite without a question.
    std::vector<std::string> unzip{"unzip", "-o", "-j", archive};
    std::ofstream list(root + "/NAMES.LST", std::ios::binary);
    for (int k = 0; k < PICKED; ++k) {
        // k = 0 picks member 37, k = 1 member 137 and k = 999 member 99937: distinct, and spread
        // over the whole archive.
        const std::string name = bench::member_name(k * (bench::MEMBERS / PICKED) + 37);
        list << name << "\r\n";
        unzip.push_back(name);
    }
    // Closed before the first round, since names still in the stream's buffer would be missing
    // from the list PKUNZIP reads.
    list.close();

    std::vector<double> ours, theirs;
    long our_peak = 0, their_peak = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        const bench::Timed a =
            bench::run_dos("PKUNZIP.EXE", " -o C:\\BIG.ZIP C:\\OURS\\ @C:\\NAMES.LST", root);
        const bench::Timed b = bench::run(unzip, root + "/THEIRS");
        if (a.status != 0 || b.status != 0) bench::fail("a run failed");
        ours.push_back(a.ms);
        theirs.push_back(b.ms);
        our_peak = std::max(our_peak, a.peak_kib);
        their_peak = std::max(their_peak, b.peak_kib);
    }
    // Counts one level only, without descending. Later rounds overwrite the same files, so the
    // total stays at PICKED however many rounds ran.
    const auto count = [](const std::string& dir) {
        return std::distance(std::filesystem::directory_iterator(dir),
                             std::filesystem::directory_iterator());
    };
    if (count(root + "/OURS") != PICKED || count(root + "/THEIRS") != PICKED)
        bench::fail("wrong files extracted");
    const double o = bench::median(ours), t = bench::median(theirs);
    const double o_min = *std::min_element(ours.begin(), ours.end());
    const double t_min = *std::min_element(theirs.begin(), theirs.end());
    std::printf("%d of %d members from a list file, %d rounds (min / median)\n", PICKED,
                bench::MEMBERS, ROUNDS);
    std::printf("PKUNZIP @list:  %8.1f / %8.1f ms   peak memory %ld KiB\n", o_min, o, our_peak);
    std::printf("unzip names:    %8.1f / %8.1f ms   peak memory %ld KiB\n", t_min, t, their_peak);
    // Minima first, then medians; below 1 PKUNZIP is the faster. A missed goal does not change the
    // exit status.
    std::printf("ratio PKUNZIP / unzip: %.2f / %.2f (goal: at most 1.05)\n", o_min / t_min, o / t);
    std::filesystem::remove_all(root);
}
