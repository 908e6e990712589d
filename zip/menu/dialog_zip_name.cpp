// ZIP_NME: the archive's name, typed or picked in the file browser (F3, archives only).
#include "pc/key_codes.h"
#include "zip/menu/dialog_protocol.h"
#include "zip/menu/dialogs.h"

namespace zip {

// Takes the picked files as the archive name before the dialog starts, replacing whatever ZIP_NAME
// held, then lets the user edit it. There is no complete step: COMPOSE_COMMAND reads ZIP_NAME
// itself, not a FRAGMENT.
void ZIP_NME(frame::Program& p) {
    auto& o = p.opt;
    o.ZIP_NAME = o.PICKED_FILES.clip();
    const auto clear_f2 = [&] {
        o.ZIP_NAME.clear();
        o.PICKED_FILES.clear();
    };
    const auto browse_f3 = [&] {
        // DIRECT reads its filter from this shared field, so "*.*" has to be put back afterwards
        // or later browsing would stay limited to archives.
        p.BROWSE_SPEC = "*.ZIP";
        p.DIRECT(p);
        p.BROWSE_SPEC = "*.*";
        o.ZIP_NAME = o.PICKED_FILES.clip();
    };
    dialog::run(p, {.entry = o.OPT_NO_ZIPNAME,
                    .window = {.rows = 4,
                               .cols = 45,
                               .row = 16,
                               .col = 19,
                               .title = " Zip File Name ",
                               .title_col = 16,
                               .help = "ZNAME"},
                    .fields = {dialog::entry(2, 3, o.ZIP_NAME.ref(), "ZNAME")},
                    .keys = {{pc::key::F2, clear_f2, 2}, {pc::key::F3, browse_f3}},
                    .switch_off = clear_f2,
                    .esc = [&] { o.ZIP_NAME.clear(); }});
}

} // namespace zip
