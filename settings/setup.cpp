#include "settings/setup.h"

#include "os/show_err.h"
#include "pc/key_codes.h"
#include "settings/launcher.h"
#include "settings/record/settings_file.h"
#include "settings/setup_screens.h"

#include <utility>
#include <variant>

namespace settings {

namespace {

using pc::key::CTRL_ENTER;
using pc::key::ESC;

// Directories are kept with a trailing backslash so that names join by concatenation; a
// three-character value (a drive root such as C:\) is left as it is. A blank value stays blank.
template <std::size_t N> void end_with_backslash(qix::FixedText<N>& dir) {
    const std::string_view v = dir.clip();
    if (v.empty() || v.size() == 3 || v.back() == '\\') return;
    dir = qix::cat(dir, "\\");
}

// What Esc does in a setup window: step back a line, leaving from the first one (the
// directories), or leave from any line (the converters).
enum class Escape { StepsBack, Leaves };

// The number of the first required line that is blank, or 0 (the windows' fields are entries
// and placeholders). Ctrl-Enter and Esc store the line being edited as it stands, blank or
// not, so completing the window checks them all.
int first_blank_required(const ui::ScreenDef& def) {
    int number = 0;
    for (const ui::Element& el : def.elements) {
        const ui::Entry* e = std::get_if<ui::Entry>(&el);
        if (!e && !std::holds_alternative<ui::Placeholder>(el)) continue;
        ++number;
        if (e && (e->attrs & ui::entry::REQUIRED) && e->var.clipped().empty()) return number;
    }
    return 0;
}

// Works a setup window until its last placeholder is reached with every required line filled
// (true) or the user leaves it with Esc (false). Up on the first line keeps the input there.
bool work_window(ui::Ui& ui, ui::ScreenDef def, int last, Escape escape) {
    ui::Screen window(std::move(def));
    ui.OPEN_SCREEN(window);
    ui.PLACE_CURSOR();
    ui.SHOW_FIELDS();
    ui.ALERT_KEYS();
    ui.ALERT_KEYS(ESC);
    ui.ALERT_KEYS(CTRL_ENTER);
    for (;;) {
        ui.ACCEPT_INPUT();
        if (ui.LAST_KEY() == ESC) {
            if (escape == Escape::Leaves || ui.LAST_FIELD() <= 2) break;
            ui.SELECT_FIELD(ui.LAST_FIELD() - 1);
        } else if (ui.LAST_KEY() == CTRL_ENTER) {
            // Every line is taken as shown: a stored value shown in capitals is stored so.
            ui.STORE_FIELDS();
            ui.SELECT_FIELD(last);
        } else if (ui.LAST_FIELD() == last) {
            const int blank = first_blank_required(window.def());
            if (blank == 0) {
                ui.CLOSE_SCREEN(window);
                return true;
            }
            ui.SELECT_FIELD(blank);
        } else if (ui.LAST_FIELD() == 1) {
            ui.SELECT_FIELD(2);
        }
    }
    ui.CLOSE_SCREEN(window);
    return false;
}

// The two converters every user is offered when their lines are blank.
void default_converters(ConfigRecord& cfg) {
    auto& first = cfg.conv[0];
    auto& second = cfg.conv[1];
    if (first.NAME.blank()) {
        first.NAME = "LHA e";
        first.EXTN = "LZH";
    }
    if (second.NAME.blank()) {
        second.NAME = "PKUNPAK -e";
        second.EXTN = "ARC";
    }
}

// The fields setup owns go into record 1; the others keep what the file holds.
void store_settings(frame::Program& p) {
    ConfigRecord& cfg = p.cfg;
    p.CFG_FILE_NAME = qix::cat(cfg.SAV_PTH, "QIXCFG.DAT");
    SettingsFile file(p.fs, p.CFG_FILE_NAME, p.record);
    file.open();
    if (p.fs.error() == dos::err::FILE_NOT_FOUND) {
        file.create();
        file.add();
    }
    file.read_first();
    if (p.fs.error() != dos::err::NONE) {
        // A damaged file would otherwise never take the settings: start it afresh.
        file.create();
        file.add();
        file.read_first();
    }
    cfg.HPTH = qix::cat(cfg.SAV_PTH, "QIX.HLP");
    ConfigRecord& r = p.record;
    r.HPTH = cfg.HPTH;
    r.ZPTH = cfg.ZPTH;
    r.TMPATH = cfg.TMPATH;
    r.QIXPTH = cfg.QIXPTH;
    r.SORT = cfg.SORT;
    r.EXTEND = cfg.EXTEND;
    r.HIDSYS = cfg.HIDSYS;
    r.SAV_PTH = cfg.SAV_PTH;
    r.VIEWER = cfg.VIEWER;
    r.conv = cfg.conv;
    file.write_current();
    file.close();
}

// False when the batch file directory cannot be opened (the error box has shown why).
bool write_launcher(frame::Program& p) {
    p.TEXT_FILE_NAME = qix::cat(p.cfg.QIXPTH, LAUNCHER_NAME);
    p.TEXT_LINE.clear();
    dos::TextFile& bat = p.TEXT_FILE;
    bat.open(p.TEXT_FILE_NAME.clip());
    const int error = p.fs.error();
    if (error != dos::err::NONE && error != dos::err::FILE_NOT_FOUND) {
        os::SHOW_ERR(p.ui, p.fs);
        return false;
    }
    if (error == dos::err::FILE_NOT_FOUND)
        bat.create(p.TEXT_FILE_NAME.clip());
    else
        bat.empty();
    for (const std::string& line : launcher_lines(p.cfg)) {
        p.TEXT_LINE = line;
        bat.add(p.TEXT_LINE.clip());
    }
    bat.close();
    return true;
}

// The batch file left in the previous batch directory. Nothing is deleted on a first run
// (no previous directory), nor when the old name is the file just written.
void remove_old_launcher(frame::Program& p, const qix::FixedText<30>& old_bat_path) {
    if (old_bat_path.blank() || old_bat_path == p.cfg.QIXPTH) return;
    const std::string old_name = qix::cat(old_bat_path, LAUNCHER_NAME);
    if (p.fs.absolute(old_name) == p.fs.absolute(p.TEXT_FILE_NAME.clip())) return;
    dos::TextFile old_bat(p.fs);
    old_bat.remove(old_name);
}

} // namespace

void SETUP(frame::Program& p) {
    ConfigRecord& cfg = p.cfg;
    // Before there are settings, F1 reads the help file of the program's directory.
    if (cfg.HPTH.blank()) p.ui.SET_HELP_FILE(qix::cat(p.ARG_DIR, "QIX.HLP"));
    const std::string here = p.fs.current_dir();
    for (qix::TextRef dir : {cfg.SAV_PTH.ref(), cfg.ZPTH.ref(), cfg.TMPATH.ref()})
        if (dir.clipped().empty()) dir.assign(here);
    const qix::FixedText<30> OLD_BAT_PATH = cfg.QIXPTH;
    if (cfg.QIXPTH.blank()) cfg.QIXPTH = here.substr(0, 3);

    if (!work_window(p.ui, program_setup_screen(cfg), PROGRAM_SETUP_LAST, Escape::StepsBack)) {
        p.TMP_BAT_COUNT = 1;
        return;
    }
    end_with_backslash(cfg.SAV_PTH);
    end_with_backslash(cfg.TMPATH);
    end_with_backslash(cfg.ZPTH);
    end_with_backslash(cfg.QIXPTH);

    default_converters(cfg);
    if (!work_window(p.ui, conversion_setup_screen(cfg), CONVERSION_SETUP_LAST, Escape::Leaves))
        return;
    store_settings(p);
    if (!write_launcher(p)) return;
    remove_old_launcher(p, OLD_BAT_PATH);
}

} // namespace settings
