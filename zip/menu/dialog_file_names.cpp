// FILE_NME: the files to zip or update (zip side), the destination or the members to extract
// (unzip side), on two lines, typed or picked in the file browser (F3).
#include "pc/key_codes.h"
#include "zip/menu/dialog_protocol.h"
#include "zip/menu/dialogs.h"
#include "zip/menu/two_lines.h"

namespace zip {

namespace {

// The title by side (rows) and by whether the zip lister handed members back (columns).
constexpr std::string_view TITLE[2][2] = {
    {" Files to be Zipped  ", "Files to be Updated  "},
    {"  Destination Path   ", "Files to be Extracted"},
};

} // namespace

void FILE_NME(frame::Program& p) {
    auto& o = p.opt;
    auto& m = p.zipdlg;
    split_lines(o.PICKED_FILES.clip(), m.FILE_LINE1, m.FILE_LINE2);
    m.FILE_TITLE = TITLE[o.UNZIP_SIDE != 0][o.FROM_LISTER != 0];

    const auto clear_f2 = [&] {
        m.FILE_LINE1.clear();
        m.FILE_LINE2.clear();
        o.PICKED_FILES.clear();
    };
    // The pick fills the empty lines: both from it when the first is empty, else the second.
    const auto browse_f3 = [&] {
        o.PICKED_FILES.clear();
        p.BROWSE_SPEC = "*.*";
        p.DIRECT(p);
        if (m.FILE_LINE1.blank()) {
            m.FILE_LINE1 = o.PICKED_FILES.sub(1, 50);
            if (m.FILE_LINE2.blank()) m.FILE_LINE2 = o.PICKED_FILES.sub(51, 50);
        } else if (m.FILE_LINE2.blank()) {
            m.FILE_LINE2 = o.PICKED_FILES.sub(1, 50);
        }
    };
    dialog::run(p, {.entry = o.OPT_NO_FILES,
                    .window = {.rows = 5, .cols = 55, .row = 14, .col = 14, .help = "FL_NM"},
                    .fields = {ui::TextField{1, 18, dialog::COLOUR, 21, m.FILE_TITLE.ref()},
                               dialog::entry(2, 3, m.FILE_LINE1.ref(), "FL_NM"),
                               dialog::entry(3, 3, m.FILE_LINE2.ref(), "FL_NM")},
                    .keys = {{pc::key::F2, clear_f2, 2}, {pc::key::F3, browse_f3}},
                    .switch_off = [&] { o.FILE_LIST.clear(); },
                    .esc = [&] { o.PICKED_FILES.clear(); },
                    .complete =
                        [&] {
                            o.FILE_LIST = join_lines(m.FILE_LINE1, m.FILE_LINE2);
                            o.PICKED_FILES.clear();
                        }});
}

} // namespace zip
