// PKUNZIP extracting archives of real trees (copies of /usr/include and /usr/share/doc) with
// their paths, over an empty directory and again over the files it made, beside unzip doing
// the same in one run: min and median of each, their ratio (the goal is at most 1.05) and the
// peak memory of each.
#include "tests/bench/archiver_bench.h"

namespace {

constexpr int ROUNDS = 5;

void report(const char* what, const bench::Side& ours, const bench::Side& theirs) {
    std::printf("%s, %d rounds (min / median)\n", what, ROUNDS);
    std::printf("  PKUNZIP: %8.1f / %8.1f ms   peak memory %ld KiB\n", ours.min(), ours.median(),
                ours.peak_kib);
    std::printf("  unzip:   %8.1f / %8.1f ms   peak memory %ld KiB\n", theirs.min(),
                theirs.median(), theirs.peak_kib);
    std::printf("  ratio PKUNZIP / unzip: %.2f / %.2f (goal: at most 1.05)\n",
                ours.min() / theirs.min(), ours.median() / theirs.median());
}

void measure(const std::string& root, const std::string& tree, const std::string& name) {
    if (!std::filesystem::is_directory(tree)) return;
    const std::string archive = root + "/" + name + ".ZIP";
    if (bench::run({"zip", "-q", "-r", "-y", archive, "."}, tree).status > 18)
        bench::fail("zip could not make the archive of " + tree);
    bench::Side fresh_ours, fresh_theirs, over_ours, over_theirs;
    for (int round = 0; round < ROUNDS; ++round) {
        for (const char* dir : {"/OURS", "/THEIRS"}) {
            std::filesystem::remove_all(root + dir);
            std::filesystem::create_directories(root + dir);
        }
        const std::string tail = " -d C:\\" + name + ".ZIP C:\\OURS\\";
        fresh_ours.add(bench::run_dos("PKUNZIP.EXE", tail, root));
        fresh_theirs.add(bench::run({"unzip", archive}, root + "/THEIRS"));
        over_ours.add(bench::run_dos("PKUNZIP.EXE", " -o" + tail, root));
        over_theirs.add(bench::run({"unzip", "-o", archive}, root + "/THEIRS"));
    }
    report((tree + " into an empty directory").c_str(), fresh_ours, fresh_theirs);
    report((tree + " over the files it made (-o)").c_str(), over_ours, over_theirs);
    std::filesystem::remove(archive);
}

} // namespace

int main() {
    const std::string root = bench::temp_root("qixtreebench");
    measure(root, "/usr/include", "INCLUDE");
    measure(root, "/usr/share/doc", "DOC");
    std::filesystem::remove_all(root);
}
