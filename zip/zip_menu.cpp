#include "zip/zip_menu.h"

#include "frame/start_up.h"
#include "frame/ui/paint_text.h"
#include "pc/key_codes.h"
#include "zip/dialogs.h"
#include "zip/option_table.h"
#include "zip/work_window.h"
#include "zip/zip_menu_lines.h"
#include "zip/zip_menu_screen.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace zip {

namespace {

constexpr Side SIDE = Side::Zip;

// PKZIP adds .ZIP to an archive name without it; DOS compares names without case.
std::string archive_name(std::string_view name) {
    constexpr std::string_view EXT = ".ZIP";
    const bool has_ext =
        name.size() >= EXT.size() &&
        std::equal(EXT.begin(), EXT.end(), name.end() - EXT.size(),
                   [](char a, char b) { return a == std::toupper(static_cast<unsigned char>(b)); });
    return has_ext ? std::string(name) : std::string(name) + std::string(EXT);
}

// The list files the browser and the lister wrote for PKZIP are spent once the archive is
// there; without it they stay for another try.
void archive_test(frame::Program& p) {
    if (p.fs.exists(archive_name(p.opt.ZIP_NAME.clip()))) frame::THEEND(p);
}

// After a run the marks show the selected options again and the bar is back on the lines.
void back_from_run(frame::Program& p) {
    for (int n = 1; n <= ZIP_OPTION_LINES; ++n)
        if (p.opt.entry(n).SELECTED == 1)
            p.opt.MARK[static_cast<std::size_t>(n)] = ui::cp::CHECK_MARK;
    p.ui.SHOW_FIELDS();
    p.ui.SELECT_FIELD(ZIP_MENU_FIELD);
}

void run_command(frame::Program& p) {
    WORK_RUN(p, p.CMD_LINE.clip(), [&p] { archive_test(p); });
    back_from_run(p);
}

void clear(frame::Program& p) {
    frame::THEEND(p);
    CLEAR_OPTIONS(p, SIDE);
}

void toggle_authenticity(frame::Program& p) {
    p.AUTH_SWITCH() = p.AUTH_SWITCH().blank() ? " -!" : "";
}

// The browser in its picking role: an archive it hands back is the archive name, any other
// names are the files.
void pick(frame::Program& p) {
    p.BROWSE_SPEC = "*.*";
    p.DIRECT(p);
    if (p.opt.PICKED_FILES.blank()) return;
    (p.opt.PICKED_FILES.contains(".ZIP") ? ZIP_NME : FILE_NME)(p);
}

struct MenuKey {
    int key;
    void (*act)(frame::Program&);
};
constexpr std::array<MenuKey, 5> MENU_KEYS{{
    {pc::key::F2, clear},
    {'!', toggle_authenticity},
    {pc::key::F3, pick},
    {pc::key::F10, run_command},
    {pc::key::CTRL_ENTER, run_command},
}};

void choose(frame::Program& p, const OptionLine& line) {
    struct Chooser {
        frame::Program& p;
        int entry;
        void operator()(Dialog dialog) const { dialog(p); }
        void operator()(Toggle t) const { TOGGLE_SWITCH(p, entry, t.switch_text); }
        void operator()(RunProgram r) const {
            WORK_RUN(p, qix::cat(p.cfg.ZPTH, "PKZIP ", r.switch_text));
            back_from_run(p);
        }
    };
    std::visit(Chooser{p, line.entry}, line.action);
}

void arm_keys(frame::Program& p) {
    p.ui.ALERT_KEYS();
    for (const MenuKey& k : MENU_KEYS) p.ui.ALERT_KEYS(k.key);
    p.ui.ALERT_KEYS(pc::key::ESC);
}

} // namespace

void ZIP_MENU(frame::Program& p) {
    ENTER_MENU(p, SIDE);
    ui::Screen screen(zip_menu_screen(p));
    p.ui.OPEN_SCREEN(screen);
    p.ui.PLACE_CURSOR();
    p.ui.SHOW_FIELDS();

    for (;;) {
        arm_keys(p);
        p.ui.SELECT_FIELD(ZIP_MENU_FIELD);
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
        } else if (const int choice = p.ui.LAST_CHOICE();
                   p.ui.LAST_FIELD() == ZIP_MENU_FIELD && choice >= 1) {
            choose(p, ZIP_LINES[static_cast<std::size_t>(choice - 1)]);
        }
        COMPOSE_COMMAND(p, SIDE);
        p.ui.SHOW_FIELDS();
    }
    p.ui.CLOSE_SCREEN(screen);
}

} // namespace zip
