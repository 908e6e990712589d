#include "unzip/dzip_menu.h"

#include "frame/start_up.h"
#include "pc/key_codes.h"
#include "unzip/dzip_menu_screen.h"
#include "unzip/dzip_option_lines.h"
#include "zip/dialogs.h"
#include "zip/option_table.h"
#include "zip/work_window.h"

#include <algorithm>
#include <array>

namespace unzip {

namespace {

constexpr zip::Side SIDE = zip::Side::Unzip;

void clear(frame::Program& p) {
    frame::THEEND(p);
    zip::CLEAR_OPTIONS(p, SIDE);
}

// The browser in its picking role: an archive it hands back goes to the archive name, any
// other names to the destination or member names.
void pick(frame::Program& p) {
    p.BROWSE_SPEC = "*.*";
    p.DIRECT(p);
    if (p.opt.PICKED_FILES.blank()) return;
    if (p.opt.PICKED_FILES.contains(".ZIP"))
        zip::ZIP_NME(p);
    else
        zip::FILE_NME(p);
}

// The command runs as it stands; unzipping leaves no list files to clean up afterwards.
void run(frame::Program& p) {
    zip::WORK_RUN(p, p.CMD_LINE.clip());
}

struct MenuKey {
    int key;
    void (*act)(frame::Program&);
};
constexpr std::array<MenuKey, 4> MENU_KEYS{{
    {pc::key::F2, clear},
    {pc::key::F3, pick},
    {pc::key::F10, run},
    {pc::key::CTRL_ENTER, run},
}};

void choose(frame::Program& p, const zip::OptionLine& line) {
    struct Chooser {
        frame::Program& p;
        int entry;
        void operator()(zip::Dialog dialog) const { dialog(p); }
        void operator()(zip::Toggle t) const { zip::TOGGLE_SWITCH(p, entry, t.switch_text); }
        void operator()(zip::RunProgram r) const {
            zip::WORK_RUN(p, qix::cat(p.cfg.ZPTH, "PKUNZIP ", r.switch_text));
        }
    };
    std::visit(Chooser{p, line.entry}, line.action);
}

void arm_keys(frame::Program& p) {
    p.ui.ALERT_KEYS();
    for (const MenuKey& k : MENU_KEYS) p.ui.ALERT_KEYS(k.key);
    p.ui.ALERT_KEYS(pc::key::ESC);
}

void compose(frame::Program& p) {
    zip::COMPOSE_COMMAND(p, SIDE);
    p.ui.SHOW_FIELDS();
}

} // namespace

void DZIP_MENU(frame::Program& p) {
    zip::ENTER_MENU(p, SIDE);
    // Blank marks from the start: the table is empty, so this changes nothing else.
    zip::COMPOSE_COMMAND(p, SIDE);
    ui::Screen screen(dzip_menu_screen(p));
    p.ui.OPEN_SCREEN(screen);
    p.ui.PLACE_CURSOR();
    p.ui.SHOW_FIELDS();

    for (;;) {
        arm_keys(p);
        p.ui.ACCEPT_INPUT();
        const int key = p.ui.LAST_KEY();
        if (key == pc::key::ESC) {
            clear(p);
            break;
        }
        const auto menu_key = std::find_if(MENU_KEYS.begin(), MENU_KEYS.end(),
                                           [key](const MenuKey& k) { return k.key == key; });
        if (menu_key != MENU_KEYS.end()) {
            menu_key->act(p);
        } else if (const int choice = p.ui.LAST_CHOICE(); choice >= 1 && choice <= OPTION_LINES) {
            choose(p, DZIP_LINES[static_cast<std::size_t>(choice - 1)]);
        }
        compose(p);
    }
    p.ui.CLOSE_SCREEN(screen);
}

} // namespace unzip
