// PKUNZIP over ZIP archives that other programs made (tests/fixtures/corpus/zip/, with where
// each came from), beside unzip: for each, the same files with the same bytes, the same
// success or failure in testing and extracting, nothing written outside the destination, no
// crash and nothing left.
#include "dos/host_text.h"
#include "tests/archivers/archiver_run.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

namespace fs = std::filesystem;
using archiver_tests::Desk;

// Every name below `dir`, with a file's bytes, a link's target or "<dir>".
std::map<std::string, std::string> tree_of(const std::string& dir) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string rel = fs::relative(it->path(), dir).string();
        if (it->is_symlink()) {
            out[rel] = "-> " + fs::read_symlink(it->path()).string();
        } else if (it->is_directory()) {
            out[rel] = "<dir>";
        } else {
            std::ifstream in(it->path(), std::ios::binary);
            out[rel].assign(std::istreambuf_iterator<char>(in), {});
        }
    }
    return out;
}

std::set<std::string> names_in(const std::string& dir) {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.insert(e.path().filename().string());
    return out;
}

bool only(const std::set<std::string>& names, const std::set<std::string>& allowed) {
    return std::includes(allowed.begin(), allowed.end(), names.begin(), names.end());
}

// unzip writes a DOS member's code page 437 name in ISO 8859-1 bytes, which are no UTF-8 name
// on this host; read as ISO 8859-1 they are the name PKUNZIP writes.
std::string as_host_name(const std::string& name) {
    if (dos::is_utf8(name)) return name;
    std::string out;
    for (const unsigned char c : name) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | c >> 6);
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::vector<fs::path> corpus() {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(QIX_SOURCE_DIR "/tests/fixtures/corpus/zip"))
        if (e.path().filename() != "README.md") out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

// unzip's own extraction (success: it wrote what it could read, warnings aside).
struct Peer {
    bool succeeded;
    std::map<std::string, std::string> files;
};
Peer unzip_of(const std::string& archive, const std::string& into) {
    archivers::Run r({"unzip", "-qq", "-o", archive, "-d", into});
    r.capture = true;
    r.quiet_errors = true;
    const int status = archivers::run(r).status;
    std::map<std::string, std::string> files;
    for (auto& [name, bytes] : tree_of(into)) files[as_host_name(name)] = std::move(bytes);
    return {status == 0 || status == 1, files};
}

bool peer_tests(const std::string& archive) {
    archivers::Run r({"unzip", "-tqq", archive});
    r.capture = true;
    r.quiet_errors = true;
    const int status = archivers::run(r).status;
    return status == 0 || status == 1;
}

TEST(ZipCorpus, PkunzipExtractsWhatUnzipExtracts) {
    const auto archives = corpus();
    ASSERT_GE(archives.size(), 30u);
    for (const fs::path& archive : archives) {
        SCOPED_TRACE(archive.filename().string());
        Desk d;
        fs::copy_file(archive, d.tree.path("work/ARC.ZIP"));
        const Peer peer = unzip_of(d.tree.path("work/ARC.ZIP"), d.tree.path("peer"));
        // Tested as unzip tests it, before anything is extracted.
        const auto tested = d.pkunzip(" -t ARC");
        EXPECT_EQ(tested.status == 0 || tested.status == 1, peer_tests(d.tree.path("work/ARC.ZIP")))
            << tested.output;
        const auto ours = d.pkunzip(" -d -o ARC OUT\\");
        EXPECT_GE(ours.status, 0) << ours.output;
        EXPECT_LT(ours.status, 128) << ours.output; // no crash
        EXPECT_EQ(ours.status == 0 || ours.status == 1, peer.succeeded) << ours.output;
        const auto files = tree_of(d.tree.path("work/OUT"));
        EXPECT_TRUE(files == peer.files) << ours.output;
        for (const auto& [name, bytes] : files)
            EXPECT_FALSE(name.find(".qix") != std::string::npos) << name; // nothing left behind
        // Nothing outside the destination: beside it only the archive and unzip's folder.
        EXPECT_TRUE(only(names_in(d.tree.path("work")), {"ARC.ZIP", "OUT"}));
        EXPECT_TRUE(only(names_in(d.tree.root()), {"peer", "work"}));
    }
}

} // namespace
