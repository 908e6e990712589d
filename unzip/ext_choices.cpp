// The unzip menu's single-choice dialogs: extract to the console, extract in an order.
#include "unzip/dialogs.h"

#include "zip/dialog_protocol.h"

namespace unzip {

namespace dlg = zip::dialog;

void EXT_CON(frame::Program& p) {
    static const dlg::SingleChoice dialog{3,
                                          {5, 29, 12, 37, " Extract to Console ", 5, "EXT_CON"},
                                          {
                                              {2, 3, "C: Continuous Display", " -c"},
                                              {3, 3, "P: Pause Between Screens", " -cm"},
                                          }};
    dlg::run(p, dialog);
}

void EXT_FILES(frame::Program& p) {
    static const dlg::SingleChoice dialog{5,
                                          {14, 33, 12, 31, " Extract Files ", 10, "EXT_ORD"},
                                          {
                                              {2, 3, "N: Alphabetical by Name", " -en"},
                                              {4, 3, "S: Size", " -es"},
                                              {6, 3, "P: Percentage Ratio", " -ep"},
                                              {8, 3, "E: Alphabetical by Extension", " -ee"},
                                              {10, 3, "D: Date", " -ed"},
                                              {12, 3, "C: CRC Value", " -ec"},
                                          }};
    dlg::run(p, dialog);
}

} // namespace unzip
