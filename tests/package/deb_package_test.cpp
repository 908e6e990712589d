// The Debian package: cpack -G DEB from this build makes one qixer_<version>_<arch>.deb that
// holds the whole install under /usr, stripped, and whose Depends names every package the
// programs need to run: the archivers that do the work and the package of every library a
// packaged program links. Run it alone with `ctest -L package`.
#include "tests/testkit/program_run.h"
#include "tests/testkit/temp_tree.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testkit::run_program;

std::string first_line(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

// "Field: value" lines, as dpkg-deb -f prints them.
std::map<std::string, std::string> control_fields(const std::string& deb) {
    std::map<std::string, std::string> out;
    std::istringstream in(run_program({"dpkg-deb", "-f", deb}).out);
    for (std::string line; std::getline(in, line);)
        if (const auto colon = line.find(": "); colon != std::string::npos && line[0] != ' ')
            out[line.substr(0, colon)] = line.substr(colon + 2);
    return out;
}

// The package names of a relation field: "zip, libc6 (>= 2.34) | libc6-x" names zip, libc6
// and libc6-x.
std::set<std::string> named_packages(const std::string& field) {
    std::set<std::string> out;
    std::string name;
    bool in_name = true;
    for (const char c : field + ",") {
        if (c == ',' || c == '|') {
            if (!name.empty()) out.insert(name);
            name.clear();
            in_name = true;
        } else if (c == ' ' || c == '(' || c == ':') {
            in_name = in_name && name.empty();
        } else if (in_name) {
            name += c;
        }
    }
    return out;
}

// The package that holds a library, as dpkg knows it under /lib or /usr/lib.
std::string package_of(const std::string& library) {
    for (const std::string& path :
         {library, library.starts_with("/usr/") ? library.substr(4) : "/usr" + library}) {
        const auto r = run_program({"dpkg-query", "-S", path});
        if (r.exited_zero()) return r.out.substr(0, r.out.find(':'));
    }
    return "";
}

// The libraries a program links itself (its NEEDED entries, not theirs), by the paths they
// resolve to here.
std::set<std::string> libraries_of(const std::string& program) {
    std::set<std::string> needed;
    std::istringstream dynamic(run_program({"readelf", "-d", "-W", program}).out);
    for (std::string line; std::getline(dynamic, line);)
        if (const auto open = line.find("Shared library: ["); open != std::string::npos)
            needed.insert(line.substr(open + 17, line.find(']', open) - open - 17));
    std::set<std::string> out;
    std::istringstream in(run_program({"ldd", program}).out);
    for (std::string line; std::getline(in, line);) {
        const auto name_at = line.find_first_not_of(" \t");
        const auto arrow = line.find(" => /");
        if (arrow == std::string::npos || !needed.contains(line.substr(name_at, arrow - name_at)))
            continue;
        out.insert(line.substr(arrow + 4, line.find(' ', arrow + 4) - arrow - 4));
    }
    return out;
}

TEST(DebPackage, HoldsTheStrippedInstallAndNamesEveryPackageItNeeds) {
    for (const char* tool : {"cpack", "dpkg-deb", "dpkg-shlibdeps"})
        if (!run_program({"sh", "-c", std::string("command -v ") + tool}).exited_zero())
            GTEST_SKIP() << tool << " is missing";
    testkit::TempTree out;
    const auto made = run_program(
        {"cpack", "-G", "DEB", "--config", QIX_BINARY_DIR "/CPackConfig.cmake", "-B", out.root()},
        60s);
    ASSERT_TRUE(made.exited_zero()) << made.out;
    std::vector<std::string> debs;
    for (const auto& e : fs::directory_iterator(out.root()))
        if (e.path().extension() == ".deb") debs.push_back(e.path().string());
    ASSERT_EQ(debs.size(), 1u);
    const std::string deb = debs[0];

    const std::string root = out.dir("root");
    ASSERT_TRUE(run_program({"dpkg-deb", "-x", deb, root}).exited_zero());
    const std::vector<std::string> programs = {
        "usr/libexec/qix/qixer",     "usr/share/qix/PKZIP.EXE", "usr/share/qix/PKUNZIP.EXE",
        "usr/share/qix/ZIP2EXE.EXE", "usr/share/qix/LHA.EXE",   "usr/share/qix/PKUNPAK.EXE",
        "usr/share/qix/UNPACK.EXE"};
    for (const std::string rel :
         {"usr/bin/qixer", "usr/share/qix/QIX.HLP", "usr/share/man/man1/qixer.1.gz",
          "usr/share/man/man1/pkzip.1.gz", "usr/share/man/man1/pkunzip.1.gz",
          "usr/share/man/man1/zip2exe.1.gz", "usr/share/man/man1/lha.1.gz",
          "usr/share/man/man1/pkunpak.1.gz", "usr/share/man/man1/unpack.1.gz"})
        EXPECT_TRUE(fs::is_regular_file(out.path("root/" + rel))) << rel;
    for (const std::string& rel : programs) {
        const auto sections = run_program({"readelf", "-S", "-W", out.path("root/" + rel)});
        EXPECT_TRUE(sections.exited_zero()) << rel;
        EXPECT_THAT(sections.out, ::testing::Not(::testing::HasSubstr(".symtab"))) << rel;
    }
    // The launcher finds its program where the package put it.
    const auto version = run_program({out.path("root/usr/bin/qixer"), "--version"});
    ASSERT_TRUE(version.exited_zero());

    auto fields = control_fields(deb);
    EXPECT_EQ(fields["Package"], "qixer");
    EXPECT_EQ("qixer " + fields["Version"], first_line(version.out));
    EXPECT_EQ(fields["Architecture"],
              first_line(run_program({"dpkg", "--print-architecture"}).out));
    EXPECT_THAT(named_packages(fields["Recommends"]), ::testing::Contains("man-db"));
    const std::set<std::string> depends = named_packages(fields["Depends"]);
    std::set<std::string> needed = {"zip", "unzip", "lhasa", "nomarch"};
    for (const std::string& rel : programs)
        for (const std::string& library : libraries_of(out.path("root/" + rel)))
            needed.insert(package_of(library));
    for (const std::string& package : needed)
        EXPECT_TRUE(depends.contains(package)) << package << " is not in " << fields["Depends"];
}

} // namespace
