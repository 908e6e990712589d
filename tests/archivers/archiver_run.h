// Runs the archiver programs as the command interpreter starts DOS programs: the tail and the
// DOS view in the environment, the host directory of the current DOS directory as cwd.
#pragma once

#include "archivers/common/spawn.h"
#include "tests/testkit/temp_tree.h"

#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <utime.h>

namespace archiver_tests {

inline std::string program(const std::string& name) {
    return std::string(QIX_BINARY_DIR) + "/archivers/" + name;
}

// C: is the tree's root; the current directory is C:\WORK.
struct Desk {
    testkit::TempTree tree;
    std::string work = tree.dir("work");

    archivers::Outcome run(const std::string& exe, const std::string& tail,
                           const std::string& input = "",
                           std::map<std::string, std::string> env = {}) {
        archivers::Run r({program(exe)});
        r.cwd = work;
        env["QIX_TAIL"] = tail;
        env.try_emplace("QIX_DRIVES", "C=" + tree.root());
        env.try_emplace("QIX_DRIVE", "C");
        env.try_emplace("QIX_CWD_C", "\\WORK");
        r.env = env;
        r.input = input;
        r.capture = true;
        return archivers::run(r);
    }
    archivers::Outcome pkzip(const std::string& tail, const std::string& input = "") {
        return run("PKZIP.EXE", tail, input);
    }
    archivers::Outcome pkunzip(const std::string& tail, const std::string& input = "") {
        return run("PKUNZIP.EXE", tail, input);
    }

    // Member names as an independent reader sees them.
    std::set<std::string> members(const std::string& archive) {
        archivers::Run r({"unzip", "-Z1", tree.path("work/" + archive)});
        r.capture = true;
        r.quiet_errors = true;
        std::set<std::string> out;
        std::istringstream in(archivers::run(r).output);
        for (std::string line; std::getline(in, line);) out.insert(line);
        return out;
    }
    bool tests_good(const std::string& archive, const std::string& password = "") {
        std::vector<std::string> argv{"unzip", "-tqq"};
        if (!password.empty()) argv.insert(argv.end(), {"-P", password});
        argv.push_back(tree.path("work/" + archive));
        archivers::Run r(argv);
        r.capture = true;
        r.quiet_errors = true;
        return archivers::run(r).status == 0;
    }
    void age(const std::string& rel, int days) {
        const time_t t = time(nullptr) - days * 86400;
        const utimbuf times{t, t};
        utime(tree.path(rel).c_str(), &times);
    }
};

} // namespace archiver_tests
