#include "archivers/common/dos_program.h"

#include "archivers/common/abandon.h"
#include "archivers/common/archive_name.h"
#include "archivers/common/dos_view.h"
#include "archivers/common/texts.h"

#include <algorithm>
#include <csignal>
#include <cstdio>

namespace archivers {

namespace {

// The command line as -^ echoes it: a password shows as one '*' per character, as the menus
// show it, so that it never stands in the clear on the screen.
std::string echo_text(const std::string& tail, const SwitchGrammar& grammar) {
    std::string out = tail;
    std::size_t i = 0;
    while (i < out.size()) {
        while (i < out.size() && (out[i] == ' ' || out[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < out.size() && out[i] != ' ' && out[i] != '\t') ++i;
        if (i - start < 2 || (out[start] != '-' && out[start] != '/')) continue;
        for (std::size_t k = start + 1; k < i; ++k) {
            const auto rule = grammar.find(out[k]);
            if (rule == grammar.end()) break;
            if (rule->second.takes_rest) {
                if (out[k] == 's') std::fill(out.begin() + k + 1, out.begin() + i, '*');
                break;
            }
            while (k + 1 < i && rule->second.modifiers.find(out[k + 1]) != std::string::npos) ++k;
        }
    }
    return out;
}

} // namespace

std::variant<CommandTail, int> open_command(const ProgramText& program, const std::string& tail,
                                            const SwitchGrammar& grammar) {
    std::string bad;
    auto parsed = parse_tail(tail, grammar, bad);
    if (!parsed) {
        std::printf("%s: unknown switch %s\n", program.name, bad.c_str());
        return program.bad_parameters;
    }
    if (find_switch(*parsed, '^'))
        std::printf("%s%s\n", program.name, echo_text(tail, grammar).c_str());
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

int dos_main(int argc, char** argv, int (*run)(const std::string& tail, dos::FileSystem& fs)) {
    // zip or unzip ending early must not take this program down with a broken pipe.
    std::signal(SIGPIPE, SIG_IGN);
    watch_for_abandon();
    DosStart start = dos_start(argc, argv);
    const int status = run(start.tail, *start.fs);
    std::fflush(stdout);
    end_if_abandoned();
    return status;
}

} // namespace archivers
