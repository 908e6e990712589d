#include "archivers/common/dos_program.h"

#include "archivers/common/archive_name.h"
#include "archivers/common/dos_view.h"
#include "archivers/common/texts.h"

#include <csignal>
#include <cstdio>

namespace archivers {

std::variant<CommandTail, int> open_command(const ProgramText& program, const std::string& tail,
                                            const SwitchGrammar& grammar) {
    std::string bad;
    auto parsed = parse_tail(tail, grammar, bad);
    if (!parsed) {
        std::printf("%s: unknown switch %s\n", program.name, bad.c_str());
        return BAD_PARAMETERS;
    }
    if (find_switch(*parsed, '^')) std::printf("%s%s\n", program.name, tail.c_str());
    if (find_switch(*parsed, 'l')) {
        std::fputs(LICENCE, stdout);
        return 0;
    }
    if (find_switch(*parsed, 'h') || parsed->words.empty()) {
        std::fputs(program.help, stdout);
        return 0;
    }
    return std::move(*parsed);
}

int dos_main(int (*run)(const std::string& tail, dos::FileSystem& fs)) {
    // zip or unzip ending early must not take this program down with a broken pipe.
    std::signal(SIGPIPE, SIG_IGN);
    DosStart start = dos_start();
    const int status = run(start.tail, *start.fs);
    std::fflush(stdout);
    return status;
}

} // namespace archivers
