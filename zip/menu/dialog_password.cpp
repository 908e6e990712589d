// ENC_FILE: the password that encrypts (zip side) or decrypts (unzip side) the files. It is
// typed hidden and lives only in the fragment and the command line.
#include "zip/menu/dialog_protocol.h"
#include "zip/menu/dialogs.h"

namespace zip {

void ENC_FILE(frame::Program& p) {
    auto& password = p.zipdlg.PASSWORD_TEXT;
    password.clear();
    const int n = p.opt.OPT_NO_PASSWORD;
    // The password goes on a command line: a "|", "<" or ">" in it would become a pipe or a
    // redirection there, so those are refused.
    ui::Entry field = dialog::entry(2, 3, password.ref(), "PASS", ui::entry::NO_OPERATORS);
    field.hidden = true;
    dialog::run(p, {.entry = n,
                    .window = {.rows = 4,
                               .cols = 45,
                               .row = 15,
                               .col = 19,
                               .title = " Password ",
                               .title_col = 18,
                               .help = "PASS"},
                    .fields = {field},
                    .complete = [&] { p.opt.entry(n).FRAGMENT = qix::cat(" -s", password); }});
    password.clear();
}

} // namespace zip
