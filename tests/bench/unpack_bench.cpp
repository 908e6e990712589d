// Extraction of 10,000 small files: LHA beside lhasa (an LZH archive) and UNPACK beside bsdtar
// (a tar.gz archive made by tar), in one run: min and median of each, the ratio, and each
// side's peak memory.
#include "tests/bench/archiver_bench.h"
#include "tests/testkit/old_archives.h"

namespace {

constexpr int ROUNDS = 5;
// The product is the 10,000 that the report titles in main spell out by hand, so change them
// together.
constexpr int DIRS = 100, FILES = 100;

// file_name(7, 42) gives "dir07/file0042.txt", whose parts both fit DOS 8.3 names.
std::string file_name(int d, int f) {
    char name[32];
    std::snprintf(name, sizeof name, "dir%02d/file%04d.txt", d, f);
    return name;
}

void report(const char* what, const bench::Side& ours, const bench::Side& peer,
            const char* peer_name) {
    // The ratio is ours over the peer's, so below 1 means ours is the faster.
    std::printf("%s: ours min %.1f ms, median %.1f ms, %ld KiB; %s min %.1f ms, median %.1f ms, "
                "%ld KiB; ratio of medians %.2f\n",
                what, ours.min(), ours.median(), ours.peak_kib, peer_name, peer.min(),
                peer.median(), peer.peak_kib, ours.median() / peer.median());
}

} // namespace

int main() {
    namespace fs = std::filesystem;
    const std::string root = bench::temp_root("qixbench-unpack");
    testkit::Members members;
    const std::string src = root + "/src";
    for (int d = 0; d < DIRS; ++d) {
        // The first five characters are the folder, "dir07" for d = 7. This holds while d has two
        // digits; "dir100" would be cut to "dir10".
        fs::create_directories(src + "/" + file_name(d, 0).substr(0, 5));
        for (int f = 0; f < FILES; ++f) {
            const std::string data = "file " + std::to_string(f) + " of " + std::to_string(d);
            members.emplace_back(file_name(d, f), data);
            // The temporary stream closes at the end of the statement, so the file is complete
            // before tar reads it. The same text goes into members, which gives both archives
            // equal contents.
            std::ofstream(src + "/" + file_name(d, f)) << data;
        }
    }
    std::ofstream(root + "/TREE.LZH", std::ios::binary) << testkit::lzh_bytes(members);
    if (bench::run({"tar", "czf", root + "/TREE.TGZ", "."}, src).status != 0)
        bench::fail("tar could not make the archive");
    fs::remove_all(src);
    bench::Side lha, lhasa, unpack, bsdtar;
    // Empties the folder and returns its host path. As an argument to bench::run it is evaluated
    // before the call, so the clearing stays out of that run's time.
    const auto fresh = [&](const std::string& name) {
        fs::remove_all(root + "/" + name);
        fs::create_directories(root + "/" + name);
        return root + "/" + name;
    };
    for (int round = 0; round < ROUNDS; ++round) {
        // The result is not needed here: the DOS command names OUT relative to root. Both pairs
        // share OUT and PEER, so each is emptied again before the second pair extracts.
        fresh("OUT");
        lha.add(bench::run_dos("LHA.EXE", " e TREE.LZH OUT\\", root));
        lhasa.add(bench::run({"lhasa", "xf", root + "/TREE.LZH"}, fresh("PEER")));
        fresh("OUT");
        unpack.add(bench::run_dos("UNPACK.EXE", " TREE.TGZ OUT\\", root));
        bsdtar.add(bench::run({"bsdtar", "-xf", root + "/TREE.TGZ"}, fresh("PEER")));
    }
    report("LHA beside lhasa, 10,000 files", lha, lhasa, "lhasa");
    report("UNPACK beside bsdtar, 10,000 files", unpack, bsdtar, "bsdtar");
    fs::remove_all(root);
}
