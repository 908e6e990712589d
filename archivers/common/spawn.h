// Starting the real archivers: an argument vector, never a shell, so no name can become a
// command. Standard input may be fed from a text; output is passed through or captured.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace archivers {

struct Run {
    Run(std::vector<std::string> args) : argv(std::move(args)) {}

    std::vector<std::string> argv;          // argv[0] is looked up along PATH
    std::string cwd;                        // empty: the current directory
    std::map<std::string, std::string> env; // set (or, with an empty value, removed)
    std::optional<std::string> input;       // fed to standard input; else inherited
    bool capture = false;                   // collect standard output instead of passing it on
    int output_fd = -1;                     // else write standard output to this file
    // Output and errors passed on together, in the order written, with this host name shown
    // as this DOS name (archivers/common/shown_name.h).
    std::optional<std::pair<std::string, std::string>> shown_as;
    bool quiet_errors = false; // drop standard error
    bool visible = false;      // the output passed on with its control characters made visible
};

struct Outcome {
    int status = -1; // exit status, or -1 when the program could not be started
    std::string output;
};

Outcome run(const Run& r);

// A name that a "-@" list of names, one a line, would split or cut.
bool breaks_name_list(const std::string& name);

} // namespace archivers
