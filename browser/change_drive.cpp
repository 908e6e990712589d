// F4, I: another drive. The letter of the drive left last goes back to the directory left
// there; any other drive starts at its root. A letter that is no drive is reported and
// changes nothing, not even the directory to come back to.
#include "browser/file_commands.h"
#include "browser/list_model.h"
#include "browser/operation_windows.h"

#include "os/show_err.h"
#include "pc/key_codes.h"

#include <cctype>
#include <string>

namespace browser {

void CHANGE_DRIVE(frame::Program& p, Browser& b) {
    auto& prev = p.browser.PREV_DIR;
    const std::string left = p.fs.current_dir();
    p.ui.ALERT_KEYS();
    p.ui.ALERT_KEYS(pc::key::ESC);
    ui::Screen window(drive_window());
    p.ui.OPEN_SCREEN(window);
    p.ui.PLACE_CURSOR();
    p.ui.ACCEPT_INPUT();
    p.ui.CLOSE_SCREEN(window);
    const int key = p.ui.LAST_KEY();
    if (key == pc::key::ESC) return;
    // A key that is no character names no drive.
    const char letter = key < 256 ? static_cast<char>(std::toupper(key)) : ' ';
    const bool back = !prev.blank() && prev.at(1) == letter;
    p.fs.change_dir(back ? std::string(prev.clip()) : std::string(1, letter) + ":\\");
    if (p.fs.error() != dos::err::NONE) {
        os::SHOW_ERR(p.ui, p.fs);
    } else {
        prev = left;
        if (!back) b.LIST_TOP = b.LIST_CUR = b.LIST_ROW = 1;
    }
    READ_DIR(p, b);
}

} // namespace browser
