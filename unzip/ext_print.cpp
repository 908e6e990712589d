// Extracting to a printer: a mode, the kind of port and its number build " -p", " -pa" or
// " -pb", then "c" for a serial port and the port's digit.
#include "unzip/dialogs.h"

#include "zip/menu/dialog_protocol.h"

namespace unzip {

namespace dlg = zip::dialog;
using dlg::FINISHES;
using dlg::MARK_CELL;
using dlg::Rule;

void EXT_PRINT(frame::Program& p) {
    static const dlg::MultiChoice dialog{
        .entry = 12,
        .window = {.rows = 11,
                   .cols = 40,
                   .row = 6,
                   .col = 37,
                   .title = " Extract Files to Printer ",
                   .title_col = 8,
                   .help = "EXT_PTR"},
        .groups = {{.items = {{2, 14, "D: Default", " -p", Rule::Base, FINISHES},
                              {3, 14, "A: ASCII Mode", " -pa", Rule::Base, MARK_CELL},
                              {4, 14, "B: Binary Mode", " -pb", Rule::Base, MARK_CELL}}},
                   {.items = {{6, 13, "LPT", "", Rule::Select, MARK_CELL},
                              {6, 24, "COM", "c", Rule::Toggle, MARK_CELL}}},
                   {.items = {{8, 5, "1: Port #1", "1", Rule::OneOf, MARK_CELL | FINISHES},
                              {8, 28, "2: Port #2", "2", Rule::OneOf, MARK_CELL | FINISHES},
                              {9, 5, "3: Port #3", "3", Rule::OneOf, MARK_CELL | FINISHES},
                              {9, 28, "4: Port #4", "4", Rule::OneOf, MARK_CELL | FINISHES}},
                    .blanked_when_off = true}}};
    dlg::run(p, dialog, p.unzipdlg.PRINT_MARKS.ref());
}

} // namespace unzip
