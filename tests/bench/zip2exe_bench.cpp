// ZIP2EXE making a self-extracting program of a 97 MB archive, beside the same made by hand
// ("cat stub archive > program; zip -A program"), in one run: the min and median times,
// their ratio (the goal is at most 1.1) and the peak memory of each.
#include "tests/bench/archiver_bench.h"

#include <cstring>

namespace {

constexpr int ROUNDS = 7;
constexpr std::size_t DATA = 97 * 1000 * 1000;

} // namespace

int main() {
    const std::string root = bench::temp_root("qixsfxbench");
    const std::string src = root + "/src";
    std::filesystem::create_directories(src);
    {
        // Data that does not compress, stored, and a few small files beside it.
        std::ofstream big(src + "/big.bin", std::ios::binary);
        std::uint64_t x = 88172645463325252ull;
        std::string block(1 << 20, '\0');
        for (std::size_t done = 0; done < DATA; done += block.size()) {
            for (std::size_t i = 0; i + 8 <= block.size(); i += 8) {
                x ^= x << 13;
                x ^= x >> 7;
                x ^= x << 17;
                std::memcpy(block.data() + i, &x, 8);
            }
            big.write(block.data(), static_cast<std::streamsize>(block.size()));
        }
        for (int i = 0; i < 100; ++i) std::ofstream(src + "/f" + std::to_string(i) + ".txt") << i;
    }
    if (bench::run({"zip", "-q", "-0", "-r", root + "/A.ZIP", "."}, src).status != 0)
        bench::fail("zip could not make the archive");
    std::filesystem::remove_all(src);

    std::vector<double> ours, theirs;
    long our_peak = 0, their_peak = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        std::filesystem::remove(root + "/A.EXE");
        std::filesystem::remove(root + "/hand.exe");
        const bench::Timed a = bench::run_dos("ZIP2EXE.EXE", " A", root);
        const bench::Timed b = bench::run(
            {"sh", "-c", "cat /usr/bin/unzipsfx A.ZIP > hand.exe && zip -A -q hand.exe"}, root);
        if (a.status != 0 || b.status != 0) bench::fail("a run failed");
        ours.push_back(a.ms);
        theirs.push_back(b.ms);
        our_peak = std::max(our_peak, a.peak_kib);
        their_peak = std::max(their_peak, b.peak_kib);
    }
    if (bench::run({"unzip", "-tqq", root + "/A.EXE"}, root).status != 0)
        bench::fail("the program does not test good");
    const double o = bench::median(ours), t = bench::median(theirs);
    std::printf("a self-extracting program of a %zu MB archive, %d rounds\n",
                static_cast<std::size_t>(std::filesystem::file_size(root + "/A.ZIP") / 1000000),
                ROUNDS);
    std::printf("ZIP2EXE:       min %7.1f ms  median %7.1f ms   peak memory %ld KiB\n",
                *std::min_element(ours.begin(), ours.end()), o, our_peak);
    std::printf("cat + zip -A:  min %7.1f ms  median %7.1f ms   peak memory %ld KiB\n",
                *std::min_element(theirs.begin(), theirs.end()), t, their_peak);
    std::printf("ratio ZIP2EXE / cat + zip -A: %.2f (goal: at most 1.1)\n", o / t);
    std::filesystem::remove_all(root);
}
