// [, ], D: making and removing a directory, and the window that offers both.
#include "browser/dir_entry.h"
#include "browser/file_commands.h"
#include "browser/list_model.h"
#include "browser/operation_windows.h"
#include "os/show_err.h"

#include "os/services.h"
#include "pc/key_codes.h"

#include <string>

namespace browser {

namespace {

// The current directory as the start of a path: C:\WORK\, or C:\ for a root.
std::string current_path(dos::FileSystem& fs) {
    std::string dir = fs.current_dir();
    if (dir.back() != '\\') dir += '\\';
    return dir;
}

// The entry is pre-filled with a proposal. One that does not fit the entry would be cut to
// another directory, so then the name alone is proposed: it is taken in the current
// directory.
void propose(frame::Program& p, const std::string& full, std::string_view relative) {
    auto& text = p.browser.ENTRY_TEXT;
    text = static_cast<int>(full.size()) <= text.width ? std::string_view(full) : relative;
}

void directory_command(frame::Program& p, Browser& b, Prompt prompt,
                       int (*service)(dos::FileSystem&, std::string_view)) {
    if (!ask_input(p, prompt)) return;
    service(p.fs, p.browser.ENTRY_TEXT.padded());
    if (p.fs.error() != dos::err::NONE) {
        os::SHOW_ERR(p.ui, p.fs);
        return;
    }
    READ_DIR(p, b);
}

} // namespace

void MAKE_DIR(frame::Program& p, Browser& b) {
    propose(p, current_path(p.fs), "");
    directory_command(p, b, Prompt::MakeDir, os::MAKEDIR);
}

void REMOVE_DIR(frame::Program& p, Browser& b) {
    if (b.DIR_LIST.empty() || !b.highlighted().is_dir()) {
        p.browser.ENTRY_TEXT.clear();
    } else if (b.highlighted().is_parent()) {
        propose(p, current_path(p.fs), "");
    } else {
        // The directory's whole name: the list may show it cut.
        propose(p, entry_path(p.fs.current_dir(), b.highlighted()), b.highlighted().whole.clip());
    }
    directory_command(p, b, Prompt::RemoveDir, os::REMOVEDIR);
}

void DIR_MAINTENANCE(frame::Program& p, Browser&) {
    p.ui.ALERT_KEYS();
    p.ui.ALERT_KEYS(pc::key::ESC);
    ui::Screen window(directory_maintenance_window());
    p.ui.OPEN_SCREEN(window);
    p.ui.PLACE_CURSOR();
    do {
        p.ui.ACCEPT_INPUT();
    } while (p.ui.LAST_KEY() != pc::key::ESC && p.ui.LAST_CHOICE() == 0);
    p.ui.CLOSE_SCREEN(window);
    if (p.ui.LAST_KEY() == pc::key::ESC) return;
    p.ui.PUT_KB(p.ui.LAST_CHOICE() == 1 ? "[" : "]");
}

} // namespace browser
