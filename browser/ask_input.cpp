// The questions of the browser's windows: the input window's entry keeps what was last typed,
// or the command's proposal; the verification window waits for its key.
#include "browser/operation_windows.h"

#include "pc/key_codes.h"

namespace browser {

bool ask_input(frame::Program& p, Prompt which) {
    ui::Screen window(input_window(which, p.browser.ENTRY_TEXT.ref()));
    p.ui.ALERT_KEYS();
    p.ui.ALERT_KEYS(pc::key::ESC);
    p.ui.OPEN_SCREEN(window);
    p.ui.PLACE_CURSOR();
    // Up has no field to go back to: the entry is worked again.
    do {
        p.ui.ACCEPT_INPUT();
    } while (p.ui.LAST_KEY() == pc::key::UP);
    p.ui.CLOSE_SCREEN(window);
    return p.ui.LAST_KEY() != pc::key::ESC;
}

int ask_verification(frame::Program& p, ui::Screen& window) {
    p.ui.OPEN_SCREEN(window);
    p.ui.PLACE_CURSOR();
    p.ui.ALERT_KEYS();
    p.ui.ALERT_KEYS(pc::key::ESC);
    p.ui.ACCEPT_INPUT();
    return p.ui.LAST_KEY();
}

} // namespace browser
