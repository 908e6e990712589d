// DIRECT: the browser call and its key loop.
#include "browser/direct.h"

#include "browser/key_table.h"
#include "browser/list_model.h"
#include "browser/list_screen.h"
#include "pc/key_codes.h"

namespace browser {

namespace {

void alert_keys(frame::Program& p) {
    p.ui.ALERT_KEYS();
    p.ui.ALERT_KEYS(pc::key::F4);
    p.ui.ALERT_KEYS(pc::key::F5);
    p.ui.ALERT_KEYS(pc::key::ESC);
    p.ui.ALERT_KEYS(pc::key::PGDN);
    p.ui.ALERT_KEYS(pc::key::PGUP);
    p.ui.ALERT_KEYS(pc::key::HOME, pc::key::DOWN);
}

// One cycle: the bar onto its row, one key, its command.
void key_cycle(frame::Program& p, Browser& b) {
    alert_keys(p);
    b.tagged_count = b.TAGGED_FIELD;
    place_bar(b);
    p.ui.SELECT_FIELD(1);
    p.ui.ACCEPT_INPUT();
    if (const Command c = command_for(p.ui.LAST_KEY())) c(p, b);
}

} // namespace

void DIRECT(frame::Program& p) {
    Browser b;
    p.opt.PICKED_FILES.clear();
    open_layout(p, b);
    b.LIST_TOP = b.LIST_CUR = 1;
    b.LIST_ROWS = LIST_HEIGHT;
    READ_DIR(p, b);
    if (!b.leaving) {
        SORT_DIR(p, b);
        b.LIST_ROWS = std::min(LIST_HEIGHT, b.entry_count());
    }
    // A command that left nothing to show ends the call as the notice does.
    while (!b.leaving && !b.DIR_LIST.empty()) key_cycle(p, b);
    empty_list(b);
    close_layout(p, b);
}

} // namespace browser
