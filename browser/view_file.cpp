// V, B: the file viewer of the setup on the highlighted file, or alone (zip/run_viewer.h:
// never a program of its name in the directory being browsed, which an unpacked archive may
// hold; with no viewer set, the user's pager, so that the highlighted file is never run).
#include "browser/dir_entry.h"
#include "browser/file_commands.h"

#include "dos/program_search.h"
#include "dos/shell/command_environment.h"
#include "frame/ui/working_screen.h"
#include "os/show_err.h"
#include "zip/run/run_facility.h"
#include "zip/run/run_viewer.h"

#include <string>

namespace browser {

namespace {

// A viewer that cannot be found is said so in the error window: the interpreter's own words
// would go with the "Working..." screen at once.
void run_viewer(frame::Program& p, const zip::ViewerCommand& viewer, std::string_view file) {
    const dos::Environment env = dos::Environment::from_host();
    const std::string* path = env.get("PATH");
    if (!dos::find_on_path(p.fs, viewer.program, path ? std::string_view(*path) : "")) {
        os::show_error_box(p.ui, "VIEWER PROGRAM NOT FOUND");
        return;
    }
    const ui::WorkingScreen working(p.ui);
    zip::RUN_VIEWER(p, viewer, file);
    zip::LIGHT_RUN(p, "CLS");
}

} // namespace

void VIEW_FILE(frame::Program& p, Browser& b) {
    if (b.DIR_LIST.empty() || b.highlighted().is_dir()) return;
    run_viewer(p, zip::viewer_command(p), file_name(b.highlighted()));
}

void VIEWER_ALONE(frame::Program& p, Browser&) {
    if (p.cfg.VIEWER.blank()) {
        const ui::WorkingScreen working(p.ui);
        zip::LIGHT_RUN(p, "CLS");
        return;
    }
    run_viewer(p, zip::viewer_command(p), "");
}

} // namespace browser
