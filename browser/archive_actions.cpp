#include "browser/archive_actions.h"

#include "browser/list_model.h"
#include "browser/list_screen.h"
#include "convert/rules/commands.h"
#include "convert/rules/program_choice.h"
#include "frame/ui/working_screen.h"
#include "os/services.h"
#include "os/show_err.h"
#include "pc/key_codes.h"
#include "zip/run/run_facility.h"

#include <string>

namespace browser {

namespace {

constexpr std::uint8_t NOTHING = 0;
constexpr std::uint8_t BATCH = 2;
constexpr std::uint8_t CONVERTED_ONE = 4;
constexpr std::uint8_t CANCELLED = 9;

// The erase verification follows as if E had been pressed.
void offer_erase(frame::Program& p) {
    p.ui.PUT_KB("E");
}

} // namespace

// ZIP2EXE is the one the setup names, never a program of that name in the directory shown.
void MAKE_SFX(frame::Program& p, Browser& b) {
    if (b.highlighted().is_dir()) return;
    {
        const ui::WorkingScreen working(p.ui);
        zip::FULL_RUN_FROM_PATH(p, qix::cat(p.cfg.ZPTH, "ZIP2EXE"),
                                " " + file_name(b.highlighted()));
        zip::LIGHT_RUN(p, "CLS");
    }
    READ_DIR(p, b);
}

// Only a conversion whose new archive was checked is offered for erasing; the converter has
// said why another one failed.
void CONVERT_ONE(frame::Program& p, Browser& b) {
    if (b.highlighted().is_dir()) return;
    auto& c = p.convert;
    p.opt.ZIP_NAME = file_name(b.highlighted());
    c.CONVERT_STATUS = NOTHING;
    p.CONVERTS(p);
    if (c.CONVERT_STATUS == CANCELLED) {
        c.CONVERT_STATUS = NOTHING;
        return;
    }
    if (!c.CHECKED) return;
    c.CONVERT_STATUS = CONVERTED_ONE;
    offer_erase(p);
}

// Every file whose extension is configured, in list order, until an Esc is waiting. Only the
// archives whose conversion was checked are tagged and offered for erasing; when none was,
// nothing is offered.
void CONVERT_ALL(frame::Program& p, Browser& b) {
    auto& c = p.convert;
    MARK_ALL(p, b, false);
    const std::string scratch = convert::scratch_dir(p.cfg);
    os::MAKEDIR(p.fs, scratch);
    int converted = 0, failed = 0;
    for (int pos = 1; pos <= b.entry_count(); ++pos) {
        if (p.ui.PEEK_KEY() == pc::key::ESC) continue;
        c.CONVERT_STATUS = BATCH;
        DirEntry& e = b.at(pos);
        if (e.is_dir() || e.ext.blank()) continue;
        const std::string name = file_name(e);
        const auto n = convert::matching_program(p.cfg, name);
        if (!n || convert::program_name(p.cfg, *n).blank()) continue;
        c.CONVERT_PROGRAM = convert::program_name(p.cfg, *n);
        p.opt.ZIP_NAME = name;
        p.CONVERTS(p);
        if (!c.CHECKED) {
            ++failed;
            continue;
        }
        ++converted;
        if (!e.tagged()) toggle_tag(b, e);
    }
    DRAW_LIST(p, b);
    if (os::REMOVEDIR(p.fs, scratch) != 0) os::SHOW_ERR(p.ui, p.fs);
    if (failed > 0)
        os::show_error_box(p.ui, std::to_string(converted) + " CONVERTED, " +
                                     std::to_string(failed) + " FAILED: NOT TAGGED");
    if (converted == 0) {
        c.CONVERT_STATUS = NOTHING;
        return;
    }
    offer_erase(p);
}

} // namespace browser
