// The input window's question: the entry keeps what was last typed, or the command's
// proposal.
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

} // namespace browser
