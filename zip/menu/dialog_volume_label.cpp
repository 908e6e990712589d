// VOL_LABEL: the drive whose volume label is stored in the archive.
#include "zip/menu/dialog_protocol.h"
#include "zip/menu/dialogs.h"

namespace zip {

void VOL_LABEL(frame::Program& p) {
    auto& drive = p.zipdlg.LABEL_DRIVE;
    dialog::run(
        p,
        {.entry = 26,
         .window = {.rows = 4, .cols = 17, .title = " Disk Drive ", .title_col = 3, .help = "DRV"},
         .fields = {ui::Paint{2, 4, dialog::COLOUR, "Drive"},
                    dialog::entry(2, 12, drive.ref(), "DRV", ui::entry::UPPER)},
         .complete = [&] { p.opt.entry(26).FRAGMENT = qix::cat(" -$", drive); }});
}

} // namespace zip
