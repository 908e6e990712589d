/*
 * Splits the configured viewer command, or a pager's when that is blank, into program and
 * arguments, and runs it through FULL_RUN_FROM_PATH.
 */
#include "zip/run/run_viewer.h"

#include "dos/shell/command_environment.h"
#include "zip/run/run_facility.h"

namespace zip {

namespace {

constexpr std::string_view DEFAULT_PAGER = "less";

} // namespace

ViewerCommand viewer_command(frame::Program& p) {
    std::string command(p.cfg.VIEWER.clip());
    if (command.find_first_not_of(' ') == std::string::npos) {
        const dos::Environment env = dos::Environment::from_host();
        const std::string* pager = env.get("PAGER");
        command = pager && !pager->empty() ? *pager : std::string(DEFAULT_PAGER);
    }
    const std::size_t start = command.find_first_not_of(' ');
    const std::size_t end = command.find(' ', start);
    // "less -R" gives "less" and " -R"; a single word has empty arguments.
    if (end == std::string::npos) return {command.substr(start), ""};
    return {command.substr(start, end - start), command.substr(end)};
}

void RUN_VIEWER(frame::Program& p, const ViewerCommand& viewer, std::string_view file) {
    std::string tail = viewer.arguments;
    // The file brings its own blank, since the arguments may be empty.
    if (!file.empty()) tail += " " + std::string(file);
    FULL_RUN_FROM_PATH(p, viewer.program, tail);
}

} // namespace zip
