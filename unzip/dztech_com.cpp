// The archive's technical listing: default or brief display, a sort order and whether to
// reverse it, built into " -v" or " -vb" and its letters.
#include "unzip/dialogs.h"

#include "zip/menu/dialog_protocol.h"

namespace unzip {

namespace dlg = zip::dialog;
using dlg::FINISHES;
using dlg::MARK_CELL;
using dlg::Rule;

void DZTECH_COM(frame::Program& p) {
    static const dlg::MultiChoice dialog{
        .entry = 16,
        .window = {.rows = 13,
                   .cols = 53,
                   .row = 7,
                   .col = 14,
                   .title = " View Technical Information ",
                   .title_col = 13,
                   .help = "DZTECH"},
        .groups = {{.items = {{2, 15, "D: Default", " -v", Rule::Base, FINISHES},
                              {4, 15, "B: Brief Display", " -vb", Rule::Base, MARK_CELL}}},
                   {.items = {{7, 5, "P: Percentage Ratio", "p", Rule::OneOf, MARK_CELL},
                              {7, 28, "N: Name", "n", Rule::OneOf, MARK_CELL},
                              {7, 39, "S: Size", "s", Rule::OneOf, MARK_CELL},
                              {8, 5, "E: Extension", "e", Rule::OneOf, MARK_CELL},
                              {8, 28, "D: Date", "d", Rule::OneOf, MARK_CELL},
                              {8, 39, "C: CRC Value", "c", Rule::OneOf, MARK_CELL}},
                    .blanked_when_off = true},
                   // The answer reverses the listing or not, whatever the marks kept.
                   {.items = {{11, 26, "Yes", "r", Rule::Holds, MARK_CELL | FINISHES},
                              {11, 37, "No", "r", Rule::Lacks, MARK_CELL | FINISHES}},
                    .blanked_when_off = true}},
        .labels = {dlg::label(6, 5, "Sort Options:"), dlg::label(10, 5, "Reverse Order:")}};
    dlg::run(p, dialog, p.unzipdlg.TECH_MARKS.ref());
}

} // namespace unzip
