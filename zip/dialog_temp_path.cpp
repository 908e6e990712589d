// TEMP_PATH: the directory PKZIP builds the new archive in.
#include "zip/dialog_protocol.h"
#include "zip/dialogs.h"

namespace zip {

void TEMP_PATH(frame::Program& p) {
    auto& path = p.zipdlg.TEMP_PATH_TEXT;
    dialog::run(p, {.entry = 4,
                    .window = {4, 45, 0, 0, " Temporary File Path ", 13, "TEMPP"},
                    .fields = {dialog::entry(2, 3, path.ref(), "TEMPP")},
                    .complete = [&] { p.opt.entry(4).FRAGMENT = qix::cat(" -b", path); }});
}

} // namespace zip
