// The archive's technical listing: default or brief display, a sort order and whether to
// reverse it, built into " -v" or " -vb" and its letters.
#include "unzip/dialogs.h"

#include "zip/dialog_protocol.h"

namespace unzip {

namespace dlg = zip::dialog;
using dlg::Rule;

void DZTECH_COM(frame::Program& p) {
    static const dlg::MultiChoice dialog{
        16,
        {13, 53, 7, 14, " View Technical Information ", 13, "DZTECH"},
        {
            {{
                {2, 15, "D: Default", " -v", Rule::Base, false, true},
                {4, 15, "B: Brief Display", " -vb", Rule::Base, true},
            }},
            {{
                 {7, 5, "P: Percentage Ratio", "p", Rule::OneOf, true},
                 {7, 28, "N: Name", "n", Rule::OneOf, true},
                 {7, 39, "S: Size", "s", Rule::OneOf, true},
                 {8, 5, "E: Extension", "e", Rule::OneOf, true},
                 {8, 28, "D: Date", "d", Rule::OneOf, true},
                 {8, 39, "C: CRC Value", "c", Rule::OneOf, true},
             },
             true},
            {{
                 // The answer reverses the listing or not, whatever the marks kept from
                 // before.
                 {11, 26, "Yes", "r", Rule::Holds, true, true},
                 {11, 37, "No", "r", Rule::Lacks, true, true},
             },
             true},
        },
        {dlg::label(6, 5, "Sort Options:"), dlg::label(10, 5, "Reverse Order:")}};
    dlg::run(p, dialog, p.unzipdlg.TECH_MARKS.ref());
}

} // namespace unzip
