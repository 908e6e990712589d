#include "zip/menu/option_menu.h"

#include "frame/state/the_end.h"
#include "frame/ui/key_table.h"
#include "frame/ui/paint_text.h"
#include "pc/key_codes.h"
#include "zip/menu/dialogs.h"
#include "zip/menu/menu_window.h"
#include "zip/run/work_window.h"

#include <algorithm>

namespace zip {

namespace {

// After a run the marks show the selected options again and the bar is back on the lines.
void run_from_menu(frame::Program& p, const OptionMenu& menu, std::string_view command,
                   void (*after_run)(frame::Program&) = nullptr) {
    WORK_RUN(p, command, after_run);
    for (const OptionLine& line : menu.lines)
        if (p.opt.entry(line.entry).SELECTED == 1)
            p.opt.MARK[static_cast<std::size_t>(line.entry)] = ui::cp::CHECK_MARK;
    p.ui.SHOW_FIELDS();
    p.ui.SELECT_FIELD(OPTION_LINES_FIELD);
}

void choose(frame::Program& p, const OptionMenu& menu, const OptionLine& line) {
    struct Chooser {
        frame::Program& p;
        const OptionMenu& menu;
        int entry;
        void operator()(Dialog dialog) const { dialog(p); }
        void operator()(Toggle t) const { TOGGLE_SWITCH(p, entry, t.switch_text); }
        void operator()(RunProgram r) const {
            run_from_menu(p, menu, qix::cat(p.cfg.ZPTH, menu.program, " ", r.switch_text));
        }
    };
    std::visit(Chooser{p, menu, line.entry}, line.action);
}

void arm_keys(frame::Program& p, const OptionMenu& menu) {
    p.ui.ALERT_KEYS();
    for (const MenuKey& k : menu.keys) p.ui.ALERT_KEYS(k.key);
    p.ui.ALERT_KEYS(pc::key::ESC);
}

// One pass: exactly one of Esc, an armed key or a chosen line acts. False on Esc.
bool work_pass(frame::Program& p, const OptionMenu& menu) {
    arm_keys(p, menu);
    p.ui.SELECT_FIELD(OPTION_LINES_FIELD);
    p.ui.ACCEPT_INPUT();
    const int key = p.ui.LAST_KEY();
    if (key == pc::key::ESC) {
        CLEAR_MENU(p, menu);
        return false;
    }
    const MenuKey* armed = ui::find_key<MenuKey>(menu.keys, key);
    const int choice = p.ui.LAST_CHOICE();
    if (armed)
        armed->act(p, menu);
    else if (p.ui.LAST_FIELD() == OPTION_LINES_FIELD && choice >= 1 &&
             choice <= static_cast<int>(menu.lines.size()))
        choose(p, menu, menu.lines[static_cast<std::size_t>(choice - 1)]);
    COMPOSE_COMMAND(p, menu.side);
    p.ui.SHOW_FIELDS();
    return true;
}

} // namespace

void OPTION_MENU(frame::Program& p, const OptionMenu& menu, ui::ScreenDef window) {
    ENTER_MENU(p, menu.side);
    ui::Screen screen(std::move(window));
    p.ui.OPEN_SCREEN(screen);
    p.ui.PLACE_CURSOR();
    p.ui.SHOW_FIELDS();
    while (work_pass(p, menu)) {}
    p.ui.CLOSE_SCREEN(screen);
}

void CLEAR_MENU(frame::Program& p, const OptionMenu& menu) {
    frame::THEEND(p);
    CLEAR_OPTIONS(p, menu.side);
}

// An archive handed back is the archive name, any other names are the files (or, unzipping,
// the destination or the members to extract).
void PICK_FILES(frame::Program& p, const OptionMenu&) {
    p.BROWSE_SPEC = "*.*";
    p.DIRECT(p);
    if (p.opt.PICKED_FILES.blank()) return;
    (p.opt.PICKED_FILES.contains(".ZIP") ? ZIP_NME : FILE_NME)(p);
}

void RUN_COMMAND(frame::Program& p, const OptionMenu& menu) {
    run_from_menu(p, menu, p.CMD_LINE.clip(), menu.after_run);
}

} // namespace zip
