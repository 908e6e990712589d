// Extracting to a printer: a mode, the kind of port and its number build " -p", " -pa" or
// " -pb", then "c" for a serial port and the port's digit.
#include "unzip/dialogs.h"

#include "zip/dialog_protocol.h"

namespace unzip {

namespace dlg = zip::dialog;
using dlg::Rule;

void EXT_PRINT(frame::Program& p) {
    static const dlg::MultiChoice dialog{
        12,
        {11, 40, 6, 37, " Extract Files to Printer ", 8, "EXT_PTR"},
        {
            {{
                {2, 14, "D: Default", " -p", Rule::Base, false, true},
                {3, 14, "A: ASCII Mode", " -pa", Rule::Base, true},
                {4, 14, "B: Binary Mode", " -pb", Rule::Base, true},
            }},
            {{
                {6, 13, "LPT", "", Rule::Select, true},
                {6, 24, "COM", "c", Rule::Toggle, true},
            }},
            {{
                 {8, 5, "1: Port #1", "1", Rule::OneOf, true, true},
                 {8, 28, "2: Port #2", "2", Rule::OneOf, true, true},
                 {9, 5, "3: Port #3", "3", Rule::OneOf, true, true},
                 {9, 28, "4: Port #4", "4", Rule::OneOf, true, true},
             },
             true},
        }};
    dlg::run(p, dialog, p.unzipdlg.PRINT_MARKS.ref());
}

} // namespace unzip
