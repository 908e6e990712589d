// G and Enter on a directory entry: another current directory.
#include "browser/dir_entry.h"
#include "browser/file_commands.h"
#include "browser/list_model.h"
#include "browser/operation_windows.h"

#include "frame/ui/working_screen.h"
#include "os/show_err.h"
#include "zip/run/run_facility.h"

namespace browser {

namespace {

// Why the interpreter's CD refused the path: the drive, or the directory.
int refusal(dos::FileSystem& fs, std::string_view path) {
    const auto entry = fs.stat(path);
    return !entry && fs.error() == dos::err::INVALID_DRIVE ? dos::err::INVALID_DRIVE
                                                           : dos::err::PATH_NOT_FOUND;
}

} // namespace

// The interpreter's CD does the change, so a path on another drive changes that drive's
// directory, not the current drive. What it refused shows in the error window: its own words
// would go with the "Working..." screen at once.
void CHANGE_DIR(frame::Program& p, Browser& b) {
    if (!ask_input(p, Prompt::ChangeDir)) return;
    const std::string path(p.browser.ENTRY_TEXT.clip());
    {
        const ui::WorkingScreen working(p.ui);
        zip::LIGHT_RUN(p, "CD " + path);
    }
    if (p.RUN_STATUS != 0) {
        p.fs.set_error(refusal(p.fs, path));
        os::SHOW_ERR(p.ui, p.fs);
    }
    READ_DIR(p, b);
}

void ENTER_DIR(frame::Program& p, Browser& b) {
    if (b.DIR_LIST.empty() || !b.highlighted().is_dir()) return;
    // The directory's whole name: the list may show it cut.
    p.fs.change_dir(entry_path(p.fs.current_dir(), b.highlighted()));
    if (p.fs.error() != dos::err::NONE) {
        os::SHOW_ERR(p.ui, p.fs);
        return;
    }
    b.LIST_CUR = b.LIST_TOP = b.LIST_ROW = 1;
    p.ui.SHOW_FIELDS();
    READ_DIR(p, b);
}

} // namespace browser
