// V, B: the file viewer of the setup on the highlighted file, or alone. The viewer is found
// by its path or along PATH, never as a program or batch file of its name in the directory
// being browsed (an unpacked archive may hold one). With no viewer set, V takes the pager
// the user chose (PAGER, else less), so that the highlighted file is never run itself.
#include "browser/command_failures.h"
#include "browser/dir_entry.h"
#include "browser/file_commands.h"

#include "dos/command_environment.h"
#include "dos/program_search.h"
#include "frame/ui/working_screen.h"
#include "zip/run_facility.h"

#include <string>

namespace browser {

namespace {

constexpr std::string_view DEFAULT_PAGER = "less";

struct ViewerCommand {
    std::string program;
    std::string arguments; // with their leading blank
};

ViewerCommand viewer_command(frame::Program& p) {
    std::string command(p.cfg.VIEWER.clip());
    if (command.find_first_not_of(' ') == std::string::npos) {
        const dos::Environment env = dos::Environment::from_host();
        const std::string* pager = env.get("PAGER");
        command = pager && !pager->empty() ? *pager : std::string(DEFAULT_PAGER);
    }
    const std::size_t start = command.find_first_not_of(' ');
    const std::size_t end = command.find(' ', start);
    if (end == std::string::npos) return {command.substr(start), ""};
    return {command.substr(start, end - start), command.substr(end)};
}

// A viewer that cannot be found is said so in the error window: the interpreter's own words
// would go with the "Working..." screen at once.
void run_viewer(frame::Program& p, Browser& b, const ViewerCommand& viewer, std::string_view file) {
    const dos::Environment env = dos::Environment::from_host();
    const std::string* path = env.get("PATH");
    if (!dos::find_on_path(p.fs, viewer.program, path ? std::string_view(*path) : "")) {
        Failures failures;
        failures.show(p, "VIEWER PROGRAM NOT FOUND");
        return failures.redraw(p, b);
    }
    const ui::WorkingScreen working(p.ui);
    std::string tail = viewer.arguments;
    if (!file.empty()) tail += " " + std::string(file);
    zip::FULL_RUN_FROM_PATH(p, viewer.program, tail);
    zip::LIGHT_RUN(p, "CLS");
}

} // namespace

void VIEW_FILE(frame::Program& p, Browser& b) {
    if (b.DIR_LIST.empty() || b.highlighted().is_dir()) return;
    run_viewer(p, b, viewer_command(p), file_name(b.highlighted()));
}

void VIEWER_ALONE(frame::Program& p, Browser& b) {
    if (p.cfg.VIEWER.blank()) {
        const ui::WorkingScreen working(p.ui);
        zip::LIGHT_RUN(p, "CLS");
        return;
    }
    run_viewer(p, b, viewer_command(p), "");
}

} // namespace browser
