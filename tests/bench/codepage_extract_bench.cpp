// PKUNZIP extracting 2,000 members named beyond ASCII, and the same archive with ASCII names,
// beside unzip extracting the same archives in one run: min and median of each, their ratio
// (the goal is at most 1.2 for both) and the peak memory of each.
#include "tests/bench/archiver_bench.h"

namespace {

// Separate from bench::MEMBERS, which is 100,000. The %04d in the names below gives 0000 to 1999
// here.
constexpr int MEMBERS = 2000;
constexpr int ROUNDS = 7;

std::string make_archive(const std::string& root, const std::string& name, bool beyond_ascii) {
    const std::filesystem::path src = std::filesystem::path(root) / ("src_" + name);
    std::filesystem::create_directories(src);
    for (int i = 0; i < MEMBERS; ++i) {
        char file[64];
        // Both patterns give 18 characters, but in UTF-8 the first takes 23 bytes, as é and the
        // four Cyrillic letters need two each.
        std::snprintf(file, sizeof file, beyond_ascii ? "café %04d файл.txt" : "cafe %04d fail.txt",
                      i);
        std::ofstream(src / file) << "member " << i << " with a name to read\n";
    }
    // The archive lies beside the source folder, not in it, so zip never packs its own output. -D
    // leaves out folder entries, so the archive holds just the MEMBERS files that the count in
    // measure expects.
    const std::string archive = root + "/" + name + ".ZIP";
    if (bench::run({"zip", "-q", "-r", "-D", archive, "."}, src.string()).status != 0)
        bench::fail("zip could not make the archive");
    std::filesystem::remove_all(src);
    return archive;
}

long count(const std::string& dir) {
    return std::distance(std::filesystem::directory_iterator(dir),
                         std::filesystem::directory_iterator());
}

void measure(const std::string& root, const std::string& name, bool beyond_ascii) {
    const std::string archive = make_archive(root, name, beyond_ascii);
    bench::Side ours, theirs;
    for (int round = 0; round < ROUNDS; ++round) {
        // Emptied before each round, outside the timed runs, so neither program meets files left
        // by the round before. The last round's trees stay for the count below.
        for (const char* dir : {"/OURS", "/THEIRS"}) {
            std::filesystem::remove_all(root + dir);
            std::filesystem::create_directories(root + dir);
        }
        ours.add(bench::run_dos("PKUNZIP.EXE", " C:\\" + name + ".ZIP C:\\OURS\\", root));
        theirs.add(bench::run({"unzip", archive}, root + "/THEIRS"));
    }
    // Counts the last round's entries, not their names, which the two programs may write
    // differently.
    if (count(root + "/OURS") != MEMBERS || count(root + "/THEIRS") != MEMBERS)
        bench::fail("wrong files extracted");
    std::printf("%d members named %s, %d rounds (min / median)\n", MEMBERS,
                beyond_ascii ? "beyond ASCII" : "in ASCII", ROUNDS);
    std::printf("  PKUNZIP: %8.1f / %8.1f ms   peak memory %ld KiB\n", ours.min(), ours.median(),
                ours.peak_kib);
    std::printf("  unzip:   %8.1f / %8.1f ms   peak memory %ld KiB\n", theirs.min(),
                theirs.median(), theirs.peak_kib);
    std::printf("  ratio PKUNZIP / unzip: %.2f / %.2f (goal: at most 1.2)\n",
                ours.min() / theirs.min(), ours.median() / theirs.median());
}

} // namespace

int main() {
    const std::string root = bench::temp_root("qixcodepagebench");
    measure(root, "NAMED", true);
    measure(root, "ASCII", false);
    std::filesystem::remove_all(root);
}
