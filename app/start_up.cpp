/*
 * Brings the program from a cleared state to the main menu. INIT resets the shared Program and
 * passes it to PRODX, which opens the background, loads the settings and calls MMENU. The current
 * directory is the argument's while the settings are read and goes back before the menu starts.
 */
#include "app/start_up.h"

#include "app/command_tail.h"
#include "app/main_screens.h"
#include "browser/direct.h"
#include "convert/converts.h"
#include "lister/listit.h"
#include "os/services.h"
#include "settings/record/settings_file.h"
#include "settings/setup.h"

namespace frame {

namespace {

void clear_screen(Program& p) {
    p.ui.SET_COLOUR(7, 0);
    p.ui.BLANK_AREA();
    p.ui.SET_COLOUR();
}

} // namespace

void INIT(Program& p) {
    p.START_DIR.clear();
    p.ARG_DIR.clear();
    p.CFG_FILE_NAME.clear();
    p.CUR_OPTION = 0;
    p.CMD_LINE.clear();
    p.BROWSE_SPEC.clear();
    p.TMP_BAT_COUNT = 0;
    p.TEXT_FILE_NAME.clear();
    p.TEXT_LINE.clear();
    p.cfg = {};
    p.record = {};
    p.opt = {};
    p.zipdlg = {};
    p.unzipdlg = {};
    p.browser = {};
    p.lister = {};
    // The procedures are reached through pointers held in Program, so they must be set before
    // PRODX leads to any screen.
    p.DIRECT = browser::DIRECT;
    p.CONVERTS = convert::CONVERTS;
    p.LISTIT = lister::LISTIT;
    PRODX(p);
}

void PRODX(Program& p) {
    p.TMP_BAT_COUNT = 0;
    clear_screen(p);
    ui::Screen background(background_screen());
    p.ui.OPEN_SCREEN(background);
    // Saved before change_dir below, as it is the directory to return to.
    p.START_DIR = p.fs.current_dir();
    p.ARG_DIR = program_argument(p.fs, os::COMMAND_LINE());
    if (!p.ARG_DIR.blank()) p.fs.change_dir(p.ARG_DIR.clip());
    p.CFG_FILE_NAME = qix::cat(p.ARG_DIR, "QIXCFG.DAT");

    settings::SettingsFile file(p.fs, p.CFG_FILE_NAME, p.record);
    file.open();
    // Tests the error left by open(), so no other file call may come between.
    if (p.fs.error() == dos::err::FILE_NOT_FOUND) {
        settings::SETUP(p);
        if (p.TMP_BAT_COUNT == 1) return;
    }
    file.read_first();
    p.cfg = p.record;
    file.close();

    p.fs.change_dir(p.START_DIR.clip());
    p.ui.SET_HELP_FILE(p.cfg.HPTH.clip());
    MMENU(p);
}

} // namespace frame
