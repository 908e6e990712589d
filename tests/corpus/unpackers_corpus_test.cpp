// LHA, PKUNPAK and UNPACK over archives that other programs made, beside the tool each stands
// beside: the LZH archives of many LHA programs (tests/fixtures/corpus/lzh/) beside lhasa, tar
// archives made by tar in every compression and form beside bsdtar, ARC archives beside
// nomarch, and a damaged CAB beside bsdtar. For each: the same files with the same bytes
// (links and devices aside), the same success or failure, nothing written outside the
// destination, no crash, nothing left of the work, and a member list that says so.
#include "archivers/common/member_guard.h"
#include "dos/host_text.h"
#include "tests/archivers/archiver_run.h"
#include "tests/testkit/old_archives.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using archiver_tests::Desk;

// How the paths of files_of are spelled: as the files are named on disk, or as the unpackers
// name them where that differs: the tools write the 8-bit names of DOS archivers as stored,
// which the unpackers read in the code page. UTF-8 names are compared byte for byte.
enum class Names { on_disk, as_unpackers_name_them };

std::string component(const std::string& name, Names names) {
    if (names == Names::on_disk || dos::is_utf8(name)) return name;
    return archivers::dos_showable(name);
}

// Every plain file below `dir` by its path, with its bytes; directories as "<dir>". Links and
// devices are what the unpackers leave out.
std::map<std::string, std::string> files_of(const std::string& dir, Names names = Names::on_disk) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const auto kind = it->symlink_status().type();
        if (kind != fs::file_type::regular && kind != fs::file_type::directory) continue;
        std::string rel;
        for (const auto& part : fs::relative(it->path(), dir))
            rel += (rel.empty() ? "" : "/") + component(part.string(), names);
        if (kind == fs::file_type::directory) {
            out[rel] = "<dir>";
        } else {
            std::ifstream in(it->path(), std::ios::binary);
            out[rel].assign(std::istreambuf_iterator<char>(in), {});
        }
    }
    return out;
}

// The directories that only lead to files: the unpackers make them too, the tools may not.
std::map<std::string, std::string> files_only(std::map<std::string, std::string> tree) {
    std::erase_if(tree, [](const auto& e) { return e.second == "<dir>"; });
    return tree;
}

// The tools read and write names beyond ASCII through the locale.
std::map<std::string, std::string> utf8_locale() {
    return {{"LC_ALL", "C.UTF-8"}};
}

struct Trusted {
    bool ok;
    std::map<std::string, std::string> files;
};

// The trusted tool run in a fresh directory of its own, the archive named by its host path.
Trusted trusted(Desk& d, std::vector<std::string> argv, const std::string& dir) {
    fs::create_directories(d.tree.path(dir));
    archivers::Run r(std::move(argv));
    r.cwd = d.tree.path(dir);
    r.env = utf8_locale();
    r.input = "";
    r.capture = true;
    r.quiet_errors = true;
    const int status = archivers::run(r).status;
    // A tool that ends well but writes nothing did not read the archive.
    const bool wrote = !fs::is_empty(d.tree.path(dir));
    return {status == 0 && wrote, files_of(d.tree.path(dir), Names::as_unpackers_name_them)};
}

struct Ours {
    int status;
    std::string output;
    std::string list;
};

Ours ours(Desk& d, const std::string& exe, const std::string& tail) {
    const std::string list = d.tree.path("list.txt");
    fs::remove(list);
    const auto run = d.run(exe, tail, "", {{"QIX_MEMBER_LIST", list}});
    return {run.status, run.output, fs::exists(list) ? d.tree.read("list.txt") : ""};
}

// The work directory holds the archive and the destination only; nothing of the staging.
void nothing_else(Desk& d, const std::string& archive, const std::string& out) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(d.tree.path("work")))
        names.insert(e.path().filename().string());
    names.erase(archive);
    names.erase(out);
    EXPECT_TRUE(names.empty()) << *names.begin();
    std::error_code ec;
    for (fs::recursive_directory_iterator it(d.tree.path("work/" + out), ec), end; !ec && it != end;
         it.increment(ec))
        EXPECT_EQ(it->path().filename().string().find(".qix"), std::string::npos) << it->path();
}

bool holds(const std::map<std::string, std::string>& all,
           const std::map<std::string, std::string>& some) {
    return std::all_of(some.begin(), some.end(), [&](const auto& e) {
        const auto it = all.find(e.first);
        return it != all.end() && it->second == e.second;
    });
}

std::size_t entries_listed(const std::string& list) {
    return static_cast<std::size_t>(std::count(list.begin(), list.end(), '\n')) - 1;
}

// One archive through our program and the trusted tool. `listed`: how many entries the
// archive really holds, where a listing says so.
void beside(Desk& d, const std::string& exe, const std::string& tail, const std::string& archive,
            const Trusted& t, std::optional<std::size_t> listed = std::nullopt) {
    const Ours o = ours(d, exe, tail);
    SCOPED_TRACE(exe + tail + "\n" + o.output);
    EXPECT_LT(o.status, 3); // a crash ends with 128 and more
    const bool ok = o.status == 0 || o.status == 1;
    EXPECT_TRUE(o.list.ends_with("END\twhole\n") || o.list.ends_with("END\tcut\n")) << o.list;
    const auto files = files_only(files_of(d.tree.path("work/OUT")));
    const auto theirs = files_only(t.files);
    if (ok == t.ok && ok) {
        EXPECT_EQ(files, theirs);
    } else if (ok == t.ok) {
        // Both refused it.
    } else if (t.ok) {
        // The tool ended well having read fewer entries than the archive holds; here the
        // reading that stopped early is reported, and what it read is extracted the same.
        EXPECT_TRUE(o.list.ends_with("END\tcut\n")) << o.list;
        ASSERT_TRUE(listed.has_value());
        EXPECT_GT(*listed, entries_listed(o.list)) << o.list;
        EXPECT_TRUE(holds(files, theirs));
    } else {
        // A name the tool could not make (a file where a directory must go) stopped it; here
        // it is kept under a free name, and everything the tool made is made the same.
        EXPECT_NE(o.output.find(" is kept as "), std::string::npos);
        EXPECT_TRUE(holds(files, theirs));
    }
    nothing_else(d, archive, "OUT");
}

// The count of entries in the listing lhasa gives (expected/NAME-l.txt): " Total  5 files".
std::optional<std::size_t> listing_total(const fs::path& archive) {
    std::ifstream in(archive.parent_path() / "expected" / (archive.filename().string() + "-l.txt"));
    for (std::string line; std::getline(in, line);) {
        std::size_t n = 0;
        if (std::sscanf(line.c_str(), " Total %zu file", &n) == 1) return n;
    }
    return std::nullopt;
}

std::string bytes_of(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The DOS name an archive is copied in under: A and its extension, as DOS allows it.
std::string dos_copy_name(const fs::path& file) {
    std::string ext = file.extension().string().substr(0, 4);
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return "A" + ext;
}

} // namespace

TEST(UnpackersCorpus, LhaBesideLhasaOverTheArchivesOfManyLhaPrograms) {
    const fs::path root = testkit::corpus_file("lzh");
    std::vector<fs::path> archives;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        const std::string name = e.path().filename().string();
        if (!e.is_regular_file() || e.path().parent_path().filename() == "expected" ||
            name == "README" || name.ends_with(".md"))
            continue;
        archives.push_back(e.path());
    }
    std::sort(archives.begin(), archives.end());
    ASSERT_GT(archives.size(), 100u);
    int agreed_ok = 0;
    for (const fs::path& file : archives) {
        SCOPED_TRACE(fs::relative(file, root).string());
        Desk d;
        const std::string copy = dos_copy_name(file);
        fs::copy_file(file, d.tree.path("work/" + copy));
        const Trusted t = trusted(d, {"lhasa", "xf", d.tree.path("work/" + copy)}, "lhasa");
        beside(d, "LHA.EXE", " e " + copy + " OUT\\", copy, t, listing_total(file));
        agreed_ok += t.ok;
    }
    // Most of them lhasa reads whole; those are the ones compared byte for byte.
    EXPECT_GT(agreed_ok, 100);
}

TEST(UnpackersCorpus, UnpackBesideBsdtarOverTarInEveryCompressionAndForm) {
    Desk d;
    const std::string src = d.tree.dir("src");
    d.tree.file("src/README.TXT", "Read me.\r\n");
    d.tree.file("src/docs/long.txt", std::string(300000, 'x') + "end");
    d.tree.file("src/docs/binary.bin", std::string("\0\1\2\3\xff\xfe", 6));
    // UTF-8 names, whose characters code page 437 lacks, land as they are.
    d.tree.file("src/docs/привет.txt", "hello\n");
    d.tree.file("src/日本.txt", "Japan\n");
    d.tree.file("src/run.sh", "#!/bin/sh\necho hi\n");
    d.tree.dir("src/empty");
    fs::permissions(src + "/run.sh", fs::perms(0755));
    fs::create_symlink("README.TXT", src + "/link.txt");
    fs::create_hard_link(src + "/README.TXT", src + "/hard.txt");
    struct Form {
        const char* name;
        std::vector<std::string> args;
    } forms[] = {
        {"A.TAR", {"-cf"}},
        {"A.TGZ", {"-czf"}},
        {"A.TBZ", {"-cjf"}},
        {"A.TXZ", {"-cJf"}},
        {"A.TZS", {"--zstd", "-cf"}},
        {"A.TL4", {"-I", "lz4", "-cf"}},
        {"V7.TAR", {"--format=v7", "-cf"}},
        {"USTAR.TAR", {"--format=ustar", "-cf"}},
        {"GNU.TAR", {"--format=gnu", "-cf"}},
        {"PAX.TAR", {"--format=pax", "-cf"}},
    };
    for (const Form& f : forms) {
        for (const bool dot : {true, false}) {
            SCOPED_TRACE(std::string(f.name) + (dot ? " of ." : " of names"));
            fs::remove_all(d.tree.path("work"));
            d.tree.dir("work");
            std::vector<std::string> argv{"tar"};
            argv.insert(argv.end(), f.args.begin(), f.args.end());
            argv.push_back(d.tree.path(std::string("work/") + f.name));
            argv.insert(argv.end(), {"-C", src});
            if (dot)
                argv.push_back(".");
            else
                argv.insert(argv.end(), {"README.TXT", "docs", "run.sh", "empty", "link.txt",
                                         "hard.txt", "日本.txt"});
            archivers::Run tar(argv);
            tar.input = "";
            tar.env = utf8_locale();
            ASSERT_EQ(archivers::run(tar).status, 0);
            fs::remove_all(d.tree.path("bsdtar"));
            const Trusted t =
                trusted(d, {"bsdtar", "-xf", d.tree.path(std::string("work/") + f.name)}, "bsdtar");
            ASSERT_TRUE(t.ok);
            // The hard link is left out here, where bsdtar makes it: its bytes are README.TXT's.
            Trusted expected = t;
            expected.files.erase("hard.txt");
            beside(d, "UNPACK.EXE", std::string(" ") + f.name + " OUT\\", f.name, expected);
            EXPECT_EQ(files_of(d.tree.path("work/OUT")).at("empty"), "<dir>");
            struct stat st {};
            ::stat(d.tree.path("work/OUT/run.sh").c_str(), &st);
            EXPECT_EQ(st.st_mode & 0777, 0755u);
        }
    }
}

TEST(UnpackersCorpus, UnpackBesideBsdtarOverTheOtherFormatsItWrites) {
    Desk d;
    const std::string src = d.tree.dir("src");
    d.tree.file("src/README.TXT", "Read me.\r\n");
    d.tree.file("src/docs/long.txt", std::string(100000, 'y'));
    d.tree.file("src/docs/привет.txt", "hello\n");
    d.tree.file("src/run.sh", "#!/bin/sh\n");
    d.tree.dir("src/empty");
    fs::permissions(src + "/run.sh", fs::perms(0755));
    fs::create_symlink("README.TXT", src + "/link.txt");
    for (const std::string format : {"iso9660", "newc", "cpio", "7zip", "zip", "xar"}) {
        SCOPED_TRACE(format);
        fs::remove_all(d.tree.path("work"));
        d.tree.dir("work");
        archivers::Run make(
            {"bsdtar", "--format", format, "-cf", d.tree.path("work/A.ARK"), "-C", src, "."});
        make.input = "";
        make.quiet_errors = true;
        make.env = utf8_locale();
        if (archivers::run(make).status != 0) continue; // a format this bsdtar cannot write
        fs::remove_all(d.tree.path("bsdtar"));
        const Trusted t = trusted(d, {"bsdtar", "-xf", d.tree.path("work/A.ARK")}, "bsdtar");
        ASSERT_TRUE(t.ok);
        beside(d, "UNPACK.EXE", " A.ARK OUT\\", "A.ARK", t);
        const auto files = files_of(d.tree.path("work/OUT"));
        EXPECT_TRUE(files.contains("empty") && files.at("empty") == "<dir>");
    }
}

TEST(UnpackersCorpus, PkunpakBesideNomarch) {
    const std::pair<const char*, std::string> archives[] = {
        {"SAMPLE.ARC", bytes_of(testkit::archive_fixture("SAMPLE.ARC"))},
        {"A.ARC", testkit::arc_bytes({{"README.TXT", "Read me.\r\n"},
                                      {"EMPTY.DAT", ""},
                                      {"BIG.TXT", std::string(70000, 'a')}})},
        {"B.ARC", testkit::arc_bytes({{"ONE", "1"}})},
    };
    for (const auto& [name, bytes] : archives) {
        SCOPED_TRACE(name);
        Desk d;
        d.tree.file(std::string("work/") + name, bytes);
        const Trusted t =
            trusted(d, {"nomarch", d.tree.path(std::string("work/") + name)}, "nomarch");
        beside(d, "PKUNPAK.EXE", std::string(" -e ") + name + " OUT\\", name, t);
    }
}

TEST(UnpackersCorpus, ADamagedCabFailsAsBsdtarDoesAndLeavesNothing) {
    Desk d;
    fs::copy_file(testkit::corpus_file("libarchive/null_deref.cab"), d.tree.path("work/D.CAB"));
    const Trusted t = trusted(d, {"bsdtar", "-xf", d.tree.path("work/D.CAB")}, "bsdtar");
    EXPECT_FALSE(t.ok);
    const Ours o = ours(d, "UNPACK.EXE", " D.CAB OUT\\");
    EXPECT_EQ(o.status, 2) << o.output;
    EXPECT_TRUE(files_of(d.tree.path("work/OUT")).empty());
    nothing_else(d, "D.CAB", "OUT");
}
