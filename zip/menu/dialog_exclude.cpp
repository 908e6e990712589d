// EXCL_FILES: the files PKZIP leaves out, on two lines, typed or picked in the file browser
// (F3); the switch lives in EXCLUDE_SWITCH.
#include "pc/key_codes.h"
#include "zip/menu/dialog_protocol.h"
#include "zip/menu/dialogs.h"
#include "zip/menu/two_lines.h"

#include <algorithm>
#include <string>

namespace zip {

void EXCL_FILES(frame::Program& p) {
    auto& o = p.opt;
    auto& m = p.zipdlg;
    // The browser adds its pick to EXCLUDE_SWITCH while EXCLUDE_PICK is set. Members tagged
    // in the zip lister come back through PICKED_FILES instead; they are excluded too.
    const auto browse_f3 = [&] {
        o.EXCLUDE_PICK = 1;
        p.BROWSE_SPEC = "*.*";
        p.DIRECT(p);
        o.EXCLUDE_PICK = 0;
        if (o.FROM_LISTER != 0 && !o.PICKED_FILES.blank()) {
            std::string_view pick = o.PICKED_FILES.clip();
            pick.remove_prefix(std::min(pick.find_first_not_of(' '), pick.size()));
            o.EXCLUDE_SWITCH = o.EXCLUDE_SWITCH.blank() ? std::string(pick)
                                                        : qix::cat(o.EXCLUDE_SWITCH, " ", pick);
            o.PICKED_FILES.clear();
        }
        split_lines(o.EXCLUDE_SWITCH.clip(), m.EXCLUDE_LINE1, m.EXCLUDE_LINE2);
    };
    dialog::run(p, {.entry = 24,
                    .window = {.rows = 5,
                               .cols = 55,
                               .row = 14,
                               .col = 14,
                               .title = " Exclude Files ",
                               .title_col = 21,
                               .help = "EXCLUDE"},
                    .fields = {dialog::entry(2, 3, m.EXCLUDE_LINE1.ref(), "EXCLUDE"),
                               dialog::entry(3, 3, m.EXCLUDE_LINE2.ref(), "EXCLUDE")},
                    .keys = {{pc::key::F3, browse_f3}},
                    .switch_off =
                        [&] {
                            o.EXCLUDE_SWITCH.clear();
                            m.EXCLUDE_LINE1.clear();
                            m.EXCLUDE_LINE2.clear();
                        },
                    .esc = [&] { o.EXCLUDE_SWITCH.clear(); },
                    .complete =
                        [&] {
                            o.EXCLUDE_SWITCH =
                                qix::cat(" -x", join_lines(m.EXCLUDE_LINE1, m.EXCLUDE_LINE2));
                        }});
}

} // namespace zip
