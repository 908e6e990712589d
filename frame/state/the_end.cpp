#include "frame/state/the_end.h"

#include "settings/record/settings_file.h"

#include <string>

namespace frame {

namespace {

// The six fields that change while the program runs; the rest of the record stays as stored.
void save_run_time_settings(Program& p) {
    settings::SettingsFile file(p.fs, p.CFG_FILE_NAME, p.record);
    file.open();
    file.read_first();
    p.record.SORT = p.BROWSE_SORT();
    p.record.EXTEND = p.BROWSE_WIDE();
    p.record.HIDSYS = p.BROWSE_HIDE();
    p.record.AUTHENT = p.AUTH_SWITCH();
    p.record.DESTPTH = p.cfg.DESTPTH;
    p.record.OPT = p.cfg.OPT;
    file.write_current();
    file.close();
}

} // namespace

void THEEND(Program& p) {
    p.TEXT_FILE.close();
    p.list_files.delete_all(p.fs);
    if (p.CUR_OPTION != LEAVING_PROGRAM) return;
    p.fs.change_dir(p.cfg.SAV_PTH.clip());
    save_run_time_settings(p);
    p.fs.change_dir(p.START_DIR.clip());
}

} // namespace frame
