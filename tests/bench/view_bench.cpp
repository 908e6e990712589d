// PKZIP -v and PKUNZIP -v beside "unzip -v", in one run, on an archive of 100,000 members made
// by zip and on one of a million made here: the min and median times, their ratios (the goal
// is at most 0.5) and the peak memory of each (the goal at a million: at most 3 times unzip's
// in the archive's order, and 64 bytes a member beyond the names when sorted); then the peak
// memory on an archive of 2 GB in two members, which should be no more than on a small one.
#include "tests/bench/archiver_bench.h"

namespace {

constexpr int ROUNDS = 5;
constexpr int MILLION = 1000000;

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

void report(const std::vector<const Side*>& sides, const Side& peer) {
    const double theirs = bench::median(peer.ms);
    for (const Side* s : sides)
        std::printf("%-11s min %8.1f ms  median %8.1f ms   peak memory %7ld KiB   ratio %.2f\n",
                    s->what, *std::min_element(s->ms.begin(), s->ms.end()), bench::median(s->ms),
                    s->peak_kib, bench::median(s->ms) / theirs);
}

void put(std::string& out, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(v >> (8 * i) & 0xFF);
}

// A million empty stored members, dirNNN/fileNNNNNNN.txt, with the Zip64 end record their
// number needs; written directly, as zip would take minutes over a million files. Returns the
// bytes their names take.
std::uint64_t make_million_archive(const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    std::string central, piece;
    std::uint64_t at = 0, name_bytes = 0;
    char name[64];
    for (int i = 0; i < MILLION; ++i) {
        const int len = std::snprintf(name, sizeof name, "dir%03d/file%07d.txt", i / 1000, i);
        name_bytes += static_cast<std::uint64_t>(len);
        piece.clear();
        put(piece, 0x04034b50, 4);
        put(piece, 10, 2); // version needed
        put(piece, 0, 2);  // flags
        put(piece, 0, 2);  // stored
        put(piece, 0x6000, 2);
        put(piece, 0x5a21, 2); // 12:00, 1-1-2025
        put(piece, 0, 4);
        put(piece, 0, 4);
        put(piece, 0, 4);
        put(piece, static_cast<std::uint64_t>(len), 2);
        put(piece, 0, 2);
        piece.append(name, static_cast<std::size_t>(len));
        out << piece;
        put(central, 0x02014b50, 4);
        put(central, 0x031e, 2); // made by Unix, 3.0
        put(central, 10, 2);
        put(central, 0, 2);
        put(central, 0, 2);
        put(central, 0x6000, 2);
        put(central, 0x5a21, 2);
        put(central, 0, 4);
        put(central, 0, 4);
        put(central, 0, 4);
        put(central, static_cast<std::uint64_t>(len), 2);
        put(central, 0, 2);
        put(central, 0, 2);
        put(central, 0, 2);
        put(central, 0, 2);
        put(central, 0x81a40000u, 4); // a regular file, rw-r--r--
        put(central, at, 4);
        central.append(name, static_cast<std::size_t>(len));
        at += piece.size();
    }
    out << central;
    const std::uint64_t zip64_end = at + central.size();
    std::string tail;
    put(tail, 0x06064b50, 4);
    put(tail, 44, 8);
    put(tail, 0x031e, 2);
    put(tail, 45, 2);
    put(tail, 0, 4);
    put(tail, 0, 4);
    put(tail, MILLION, 8);
    put(tail, MILLION, 8);
    put(tail, central.size(), 8);
    put(tail, at, 8);
    put(tail, 0x07064b50, 4);
    put(tail, 0, 4);
    put(tail, zip64_end, 8);
    put(tail, 1, 4);
    put(tail, 0x06054b50, 4);
    put(tail, 0, 4);
    put(tail, 0xFFFF, 2);
    put(tail, 0xFFFF, 2);
    put(tail, 0xFFFFFFFF, 4);
    put(tail, 0xFFFFFFFF, 4);
    put(tail, 0, 2);
    out << tail;
    if (!out) bench::fail("cannot write the million-member archive");
    return name_bytes;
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
    std::printf("%d members, %.1f MiB, %d rounds\n", bench::MEMBERS,
                static_cast<double>(std::filesystem::file_size(archive)) / (1 << 20), ROUNDS);
    report({&pkzip, &pkunzip, &unzip}, unzip);
    std::printf("goal: at most 0.5\n");
    std::filesystem::remove(archive);

    const std::string million = root + "/MILLION.ZIP";
    const std::uint64_t name_bytes = make_million_archive(million);
    Side m_pkzip{"PKZIP -v"}, m_pkunzip{"PKUNZIP -v"}, m_sorted{"PKZIP -vn"}, m_unzip{"unzip -v"};
    for (int round = 0; round < ROUNDS; ++round) {
        measure(m_pkzip, bench::run_dos("PKZIP.EXE", " -v C:\\MILLION.ZIP", root));
        measure(m_pkunzip, bench::run_dos("PKUNZIP.EXE", " -v C:\\MILLION.ZIP", root));
        measure(m_sorted, bench::run_dos("PKZIP.EXE", " -vnr C:\\MILLION.ZIP", root));
        measure(m_unzip, bench::run({"unzip", "-v", million}, root));
    }
    std::printf("%d members, %.1f MiB, %d rounds\n", MILLION,
                static_cast<double>(std::filesystem::file_size(million)) / (1 << 20), ROUNDS);
    report({&m_pkzip, &m_pkunzip, &m_sorted, &m_unzip}, m_unzip);
    std::printf("peak memory in the archive's order / unzip -v: %.2f and %.2f (goal: at most 3)\n",
                static_cast<double>(m_pkzip.peak_kib) / m_unzip.peak_kib,
                static_cast<double>(m_pkunzip.peak_kib) / m_unzip.peak_kib);
    std::printf("sorted: %.1f bytes a member beyond the names' %.1f (goal: at most 64)\n",
                (static_cast<double>(m_sorted.peak_kib - m_pkzip.peak_kib) * 1024 -
                 static_cast<double>(name_bytes)) /
                    MILLION,
                static_cast<double>(name_bytes) / MILLION);
    std::filesystem::remove(million);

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
