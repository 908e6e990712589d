// qixer: the program directory is the only argument (the launcher passes it); --keys, --help
// and --version, each alone, are the only options.
#include "app/help_file.h"
#include "app/start_up.h"
#include "dos/file_system.h"
#include "frame/state/program.h"
#include "os/services.h"
#include "pc/key_tester.h"
#include "pc/terminal_console.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace {

constexpr const char* USAGE =
    "usage: qixer [PROGRAM-DIRECTORY]\n"
    "       qixer --keys | --help | --version\n"
    "\n"
    "PROGRAM-DIRECTORY holds QIXCFG.DAT and QIX.HLP, in DOS form with a\n"
    "trailing backslash (C:\\QIX\\) or as a host path (/home/ann/qix/).\n"
    "Without it the settings are looked for in the current directory.\n"
    "\n"
    "  --keys     show the key codes of the keys you press (Esc twice ends)\n"
    "  --help     this text\n"
    "  --version  the program's version\n"
    "\n"
    "QIX_DRIVES maps drive letters to host directories\n"
    "(default C=$HOME;Z=/).\n";

// Runs a screen of the program; a terminal that cannot be taken over is reported on stderr.
template <typename Body> int on_terminal(Body body) {
    // Only std::runtime_error becomes a message and exit code 1; other exceptions pass through.
    try {
        body();
        return 0;
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "qixer: %s\n", e.what());
        return 1;
    }
}

void run(int argc, char** argv) {
    // With an error_code, current_path reports failure instead of throwing, and the root directory
    // stands in.
    std::error_code ec;
    std::filesystem::path cwd = std::filesystem::current_path(ec);
    if (ec) cwd = "/";
    // The help reader set below keeps a reference to fs, so fs is declared before p and destroyed
    // after it.
    dos::FileSystem fs(dos::drives_from_environment(), cwd.string());
    pc::TerminalConsole console;
    // Must come before INIT, because PRODX reads the program directory from os::COMMAND_LINE().
    os::set_command_line(argc, argv, 1);
    frame::Program p(console, fs);
    // getenv gives null when PATH is unset, and a std::string cannot be built from null.
    const char* path = std::getenv("PATH");
    p.ui.set_help_reader(frame::help_file_reader(fs, path ? path : ""));
    frame::INIT(p);
}

} // namespace

int main(int argc, char** argv) {
    // Options count only as the sole argument: "--help x" goes to run() as an ordinary command
    // line.
    if (argc == 2) {
        // As a string_view, the option is compared by its text; comparing argv[1] with a literal
        // would compare pointers.
        const std::string_view option = argv[1];
        if (option == "--help") {
            std::fputs(USAGE, stdout);
            return 0;
        }
        if (option == "--version") {
            std::puts("qixer 2.0");
            return 0;
        }
        if (option == "--keys") {
            return on_terminal([] {
                pc::TerminalConsole console;
                pc::run_key_tester(console);
            });
        }
    }
    // A single argument that matches no option also ends up here and is taken as the program
    // directory.
    return on_terminal([&] { run(argc, argv); });
}
