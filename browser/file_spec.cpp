// F: the file pattern of the list and whether hidden and system files are shown.
#include "browser/file_commands.h"
#include "browser/list_model.h"
#include "browser/operation_windows.h"

#include "pc/key_codes.h"

namespace browser {

void FILE_SPEC(frame::Program& p, Browser& b) {
    qix::FixedText<3> state(p.BROWSE_HIDE() == 1 ? "No " : "Yes");
    p.ui.ALERT_KEYS();
    p.ui.ALERT_KEYS(pc::key::ESC);
    ui::Screen window(arrangement_window(p.BROWSE_SPEC.ref(), state.ref()));
    p.ui.OPEN_SCREEN(window);
    p.ui.PLACE_CURSOR();
    for (;;) {
        p.ui.ACCEPT_INPUT();
        state.clear();
        p.ui.SHOW_FIELDS();
        if (p.ui.LAST_KEY() == pc::key::ESC) break;
        if (p.ui.LAST_FIELD() == HIDDEN_MENU_FIELD && p.ui.LAST_CHOICE() != 0) {
            p.BROWSE_HIDE() = p.ui.LAST_CHOICE() == 1 ? 1 : 0;
            break;
        }
    }
    p.ui.CLOSE_SCREEN(window);
    READ_DIR(p, b);
}

} // namespace browser
