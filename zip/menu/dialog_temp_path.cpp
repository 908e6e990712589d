// TEMP_PATH: the directory PKZIP builds the new archive in.
#include "zip/menu/dialog_protocol.h"
#include "zip/menu/dialogs.h"

namespace zip {

// Runs entry 4 as a one-field dialog that edits the stored path in place; completing it sets
// FRAGMENT to " -b" followed by the path. No switch_off is given, so the path text outlives the
// option.
void TEMP_PATH(frame::Program& p) {
    auto& path = p.zipdlg.TEMP_PATH_TEXT;
    dialog::run(p, {.entry = 4,
                    .window = {.rows = 4,
                               .cols = 45,
                               .title = " Temporary File Path ",
                               .title_col = 13,
                               .help = "TEMPP"},
                    .fields = {dialog::entry(2, 3, path.ref(), "TEMPP")},
                    .complete = [&] { p.opt.entry(4).FRAGMENT = qix::cat(" -b", path); }});
}

} // namespace zip
