// A FileSystem with its own drives on a temporary tree: C: and D: are folders of it.
#pragma once

#include "dos/file_system.h"
#include "tests/testkit/temp_tree.h"

#include <memory>
#include <unistd.h>

namespace dostest {

class DosFixture {
  public:
    explicit DosFixture(std::string_view start = "c") {
        tree.dir("c");
        tree.dir("d");
        fs = std::make_unique<dos::FileSystem>(
            dos::DriveTable{{'C', tree.path("c")}, {'D', tree.path("d")}}, tree.path(start));
    }
    // Permission checks do not bite for the super-user.
    static bool root() { return geteuid() == 0; }

    testkit::TempTree tree;
    std::unique_ptr<dos::FileSystem> fs;
};

} // namespace dostest
