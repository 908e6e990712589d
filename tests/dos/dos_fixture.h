// A FileSystem with its own drives on a temporary tree: C: and D: are folders of it. The name
// indexes of its large directories go to the tree's own cache, never the user's.
#pragma once

#include "dos/file_system.h"
#include "tests/testkit/temp_tree.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace dostest {

class DosFixture {
  public:
    explicit DosFixture(std::string_view start = "c") {
        tree.dir("c");
        tree.dir("d");
        const char* cache = std::getenv("XDG_CACHE_HOME");
        if (cache) user_cache = cache;
        ::setenv("XDG_CACHE_HOME", tree.dir("cache").c_str(), 1);
        fs = std::make_unique<dos::FileSystem>(
            dos::DriveTable{{'C', tree.path("c")}, {'D', tree.path("d")}}, tree.path(start));
    }
    ~DosFixture() {
        if (user_cache)
            ::setenv("XDG_CACHE_HOME", user_cache->c_str(), 1);
        else
            ::unsetenv("XDG_CACHE_HOME");
    }
    DosFixture(const DosFixture&) = delete;
    DosFixture& operator=(const DosFixture&) = delete;
    testkit::TempTree tree;
    std::unique_ptr<dos::FileSystem> fs;

  private:
    std::optional<std::string> user_cache;
};

// Runs a test body as an ordinary user: the super-user passes every permission check, so
// there the body runs in a child process that has given up its rights.
template <typename Body> void as_ordinary_user(Body body) {
    if (geteuid() != 0) return body();
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        constexpr uid_t nobody = 65534;
        if (setgid(nobody) != 0 || setuid(nobody) != 0) _exit(2);
        body();
        std::fflush(stdout);
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "as an ordinary user";
}

} // namespace dostest
