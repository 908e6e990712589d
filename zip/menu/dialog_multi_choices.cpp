// The option dialogs that build one switch from several choices and close on Ctrl-Enter.
#include "zip/menu/dialog_protocol.h"
#include "zip/menu/dialogs.h"

namespace zip {

using dialog::FINISHES;
using dialog::MARK_CELL;
using dialog::Rule;
using dialog::run;

// The dialog serves more than one menu, so its entry number comes from OPT_NO_MASK; the unzip
// lines list it as entry 8. M, H and S in turn build " -jhs", and H again takes its letter out,
// leaving " -js".
void MASK_UNMASK(frame::Program& p) {
    // The entry of 0 is never run; the copy below gets the real number. Only the attribute group
    // is blanked when the option is switched off, so the base group keeps its mark.
    static const dialog::MultiChoice def{
        .entry = 0,
        .window = {.rows = 7,
                   .cols = 45,
                   .row = 11,
                   .col = 13,
                   .title = " Mask File Attributes ",
                   .title_col = 12,
                   .help = "MSK"},
        .groups = {{.items = {{2, 17, "M: MASK", " -j", Rule::Base, MARK_CELL},
                              {3, 17, "D: Do Not Mask", " -J", Rule::Base, MARK_CELL}}},
                   {.items = {{5, 5, "H: Hidden", "h", Rule::Toggle, MARK_CELL},
                              {5, 18, "S: System", "s", Rule::Toggle, MARK_CELL},
                              {5, 31, "R: Read-only", "r", Rule::Toggle, MARK_CELL}},
                    .blanked_when_off = true}},
        .labels = dialog::press_ctrl_enter(6, 22)};
    // The static definition is shared by all calls and const, so the number that varies is set on
    // a copy.
    dialog::MultiChoice d = def;
    d.entry = p.opt.OPT_NO_MASK;
    auto& m = p.zipdlg;
    // Marks are numbered through the groups in order, so MASK_MARK must supply cells 1 and 2 and
    // ATTRIBUTE_MARK cells 3 to 5. Swapping them would tie the marks to the wrong items.
    run(p, d, dialog::mark_cells(m.MASK_MARK, m.ATTRIBUTE_MARK));
}

// After Y or N the bar moves to the letters and stays there, so H and S can both be switched
// before Ctrl-Enter. Y with both gives " -whs".
void HID_SYS(frame::Program& p) {
    static const dialog::MultiChoice def{
        .entry = 23,
        .window = {.rows = 7,
                   .cols = 38,
                   .row = 7,
                   .col = 8,
                   .title = " Hidden or System Files ",
                   .title_col = 7,
                   .help = "HID_SYS"},
        .groups = {{.items = {{2, 5, "Y: Include Hid/Sys Files", " -w", Rule::Base, MARK_CELL},
                              {3, 5, "N: Do Not Include Hid/Sys Files", " -W", Rule::Base,
                               MARK_CELL}}},
                   {.items = {{5, 8, "H: Hidden", "h", Rule::Toggle, MARK_CELL},
                              {5, 24, "S: System", "s", Rule::Toggle, MARK_CELL}},
                    .blanked_when_off = true}},
        .labels = dialog::press_ctrl_enter(6, 16)};
    auto& m = p.zipdlg;
    // The two groups use two cells each, base choices first.
    run(p, def, dialog::mark_cells(m.INCLUDE_MARK, m.HID_SYS_MARK));
}

// B, N, Yes and Yes build " -vb", " -vbn", " -vbnr" and " -vbnrc", and the last answer closes the
// window. Ctrl-Enter can end it sooner with what has been built so far.
void TECH_COM(frame::Program& p) {
    // Default carries FINISHES without MARK_CELL: it sets " -v", blanks the marks of its group and
    // closes. The r belongs to no other item, so Holds and Lacks can find it by searching the
    // fragment.
    static const dialog::MultiChoice def{
        .entry = 22,
        .window = {.rows = 18,
                   .cols = 53,
                   .title = " View Technical Information ",
                   .title_col = 13,
                   .help = "ZTECH"},
        .groups = {{.items = {{2, 15, "D: Default", " -v", Rule::Base, FINISHES},
                              {4, 15, "B: Brief Display", " -vb", Rule::Base, MARK_CELL},
                              {6, 15, "A: Additional Information", " -vt", Rule::Base, MARK_CELL}}},
                   {.items = {{9, 5, "O: Original Order", "o", Rule::OneOf, MARK_CELL},
                              {9, 28, "N: Name", "n", Rule::OneOf, MARK_CELL},
                              {9, 39, "E: Extension", "e", Rule::OneOf, MARK_CELL},
                              {10, 5, "P: Percentage Ratio", "p", Rule::OneOf, MARK_CELL},
                              {10, 28, "S: Size", "s", Rule::OneOf, MARK_CELL},
                              {10, 39, "D: Date", "d", Rule::OneOf, MARK_CELL}},
                    .blanked_when_off = true},
                   // The answer reverses the listing or not, whatever the marks kept from before.
                   {.items = {{13, 26, "Yes", "r", Rule::Holds, MARK_CELL},
                              {13, 37, "No", "r", Rule::Lacks, MARK_CELL}},
                    .blanked_when_off = true},
                   {.items = {{16, 26, "Yes", "c", Rule::Append, FINISHES},
                              {16, 37, "No", "", Rule::Nothing, FINISHES}}}},
        .labels = {dialog::label(8, 5, "Sort Options:"), dialog::label(12, 5, "Reverse Order:"),
                   dialog::label(15, 5, "Display Comments:")}};
    auto& m = p.zipdlg;
    // The ten cells go two to the display group, six to sorting and two to reversing. Items
    // without MARK_CELL take no number.
    run(p, def, dialog::mark_cells(m.DISPLAY_MARK, m.SORT_MARK, m.REVERSE_MARK));
}

} // namespace zip
