// The system's own command interpreter. It takes a DOS command line as the system composes
// them and runs it on the same DOS state as the rest of the program: built-in commands
// (CLS, CD, a bare "D:", PRINT, DIR, TYPE, ECHO, SET, VER, REM) in-process, every other
// command as a program found the DOS way. Redirections >, >>, < and | apply to both.
//
// A program found with a DOS extension gets its command tail and the DOS view of the drives
// through its environment, never on its argument list (docs/dos-programs.md); a host program
// gets the words of its tail as arguments, DOS names of existing files turned into host paths.
// No host shell ever sees a command line.
#pragma once

#include "dos/file_system.h"
#include "dos/program_search.h"
#include "dos/shell/command_environment.h"
#include "dos/shell/command_handles.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

class CommandInterpreter {
  public:
    // clear_screen: what CLS does to the screen; without it CLS sends the terminal's clear
    // sequence to standard output.
    explicit CommandInterpreter(FileSystem& fs, Handles handles = {},
                                std::function<void()> clear_screen = {});

    // Runs one command line; the exit status of its last command.
    int run(std::string_view line);
    int last_status() const { return status_; }
    // Runs the program a name finds along PATH (find_on_path: never one in the current
    // directory) with the given tail.
    int run_from_path(std::string_view name, std::string_view tail);

    Environment& environment() { return env_; }

  private:
    struct BatchStart {
        std::string host_path;
        std::string name; // as typed: the batch file's %0
        std::string tail;
    };
    int run_line(std::string_view line, Handles io);
    int run_command(std::string_view text, Handles io, bool alone);
    int start_program(const std::string& name, const std::string& tail, Handles io, bool alone);
    int start_found(const FoundProgram& found, const std::string& name, const std::string& tail,
                    Handles io, bool alone);
    int run_batch(BatchStart start, Handles io);
    std::vector<std::string> dos_environment(const std::string& tail) const;
    std::vector<std::string> host_arguments(const std::string& program, std::string_view tail);
    std::string host_cwd();
    void complain(Handles io, std::string_view message) const;

    FileSystem& fs_;
    Handles handles_;
    std::function<void()> clear_screen_;
    Environment env_;
    bool echo_ = true;
    int status_ = 0;
    int batch_depth_ = 0;
    bool batch_interrupted_ = false; // Ctrl-C ends every batch file being run
    // A batch line that names another batch file hands control to it, as DOS does.
    std::optional<BatchStart> chained_;
};

} // namespace dos
