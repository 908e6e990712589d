// Running a program from a test: an argument vector, no shell, standard input from /dev/null,
// standard output collected, standard error passed on, and killed when it runs past its time,
// so a test never hangs on it.
//
//     const testkit::ProgramRun r = testkit::run_program({"dpkg-deb", "-f", deb, "Depends"});
//     EXPECT_TRUE(r.exited_zero()) << r.out;
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace testkit {

struct ProgramRun {
    int status = -1; // the wait status; -1 when the program could not be started
    std::string out; // what it wrote to standard output
    bool exited_zero() const;
};

ProgramRun run_program(const std::vector<std::string>& argv,
                       std::chrono::milliseconds timeout = std::chrono::seconds(10));

} // namespace testkit
