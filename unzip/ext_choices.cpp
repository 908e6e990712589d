// The unzip menu's single-choice dialogs: extract to the console, extract in an order.
#include "unzip/dialogs.h"

#include "zip/menu/dialog_protocol.h"

namespace unzip {

namespace dlg = zip::dialog;

// Entry 3 is also the number of the C line in DZIP_LINES. It names the entry whose SELECTED and
// FRAGMENT run changes, so the two numbers must stay equal.
void EXT_CON(frame::Program& p) {
    // Built on the first call and reused, which works because nothing in it depends on p.
    static const dlg::SingleChoice dialog{.entry = 3,
                                          .window = {.rows = 5,
                                                     .cols = 29,
                                                     .row = 12,
                                                     .col = 37,
                                                     .title = " Extract to Console ",
                                                     .title_col = 5,
                                                     .help = "EXT_CON"},
                                          .items = {{2, 3, "C: Continuous Display", " -c"},
                                                    {3, 3, "P: Pause Between Screens", " -cm"}}};
    // Picking P is choice 2, so items[1] puts " -cm" in FRAGMENT and the window closes. If the
    // option is already on, run clears it and opens no window.
    dlg::run(p, dialog);
}

// A single choice replaces FRAGMENT, so every order is spelled out as a whole switch: S stores "
// -es", not a letter to add.
void EXT_FILES(frame::Program& p) {
    // Items take every second row from 2 to 12 within 14 rows, so another item needs a taller
    // window.
    static const dlg::SingleChoice dialog{.entry = 5,
                                          .window = {.rows = 14,
                                                     .cols = 33,
                                                     .row = 12,
                                                     .col = 31,
                                                     .title = " Extract Files ",
                                                     .title_col = 10,
                                                     .help = "EXT_ORD"},
                                          .items = {{2, 3, "N: Alphabetical by Name", " -en"},
                                                    {4, 3, "S: Size", " -es"},
                                                    {6, 3, "P: Percentage Ratio", " -ep"},
                                                    {8, 3, "E: Alphabetical by Extension", " -ee"},
                                                    {10, 3, "D: Date", " -ed"},
                                                    {12, 3, "C: CRC Value", " -ec"}}};
    // Esc leaves entry 5 off.
    dlg::run(p, dialog);
}

} // namespace unzip
