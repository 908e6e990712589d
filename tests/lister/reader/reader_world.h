// A drive C: on a temporary tree with C:\WORK current, where the tests make archives with
// Info-ZIP's zip, with ZIP2EXE, or from bytes, and read them as the lister does.
#pragma once

#include "archivers/common/spawn.h"
#include "dos/file_system.h"
#include "lister/reader/archive_directory.h"
#include "tests/archivers/archiver_run.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace readertest {

inline std::string host_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct World {
    archiver_tests::Desk desk; // C: is its tree, C:\WORK its work folder
    dos::FileSystem fs{{{'C', desk.tree.root()}}, desk.work};

    std::string file(const std::string& name, const std::string& bytes) {
        return desk.tree.file("work/" + name, bytes);
    }
    // zip's output; with "-" as the archive it is written to a pipe, so every member is
    // streamed with a data descriptor.
    std::string zip(std::vector<std::string> args) {
        args.insert(args.begin(), {"zip", "-q", "-X"});
        archivers::Run r(args);
        r.cwd = desk.work;
        r.capture = true;
        const archivers::Outcome out = archivers::run(r);
        EXPECT_EQ(out.status, 0) << "zip failed";
        return out.output;
    }
    std::string bytes(const std::string& name) { return desk.tree.read("work/" + name); }

    lister::ReadEnd read(const std::string& name) { return lister::read_directory(fs, name, dir); }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (std::size_t n = 1; n <= dir.members.count(); ++n)
            out.emplace_back(dir.members.at(n).stored());
        return out;
    }
    lister::ArchiveDirectory dir;
};

} // namespace readertest
