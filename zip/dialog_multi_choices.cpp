// The option dialogs that build one switch from several choices and close on Ctrl-Enter.
#include "zip/dialog_protocol.h"
#include "zip/dialogs.h"

namespace zip {

using dialog::Rule;
using dialog::run;

// The switch is one base plus attribute letters: M, then H and S, builds " -jhs".
void MASK_UNMASK(frame::Program& p) {
    // The 0 is replaced in the copy below. After each rule, the first flag gives the item a mark
    // cell and a second one makes it close the window. The true after a group's items blanks that
    // group's marks when the option is switched off.
    static const dialog::MultiChoice def{0,
                                         {7, 45, 11, 13, " Mask File Attributes ", 12, "MSK"},
                                         {{{{2, 17, "M: MASK", " -j", Rule::Base, true},
                                            {3, 17, "D: Do Not Mask", " -J", Rule::Base, true}}},
                                          {{{5, 5, "H: Hidden", "h", Rule::Toggle, true},
                                            {5, 18, "S: System", "s", Rule::Toggle, true},
                                            {5, 31, "R: Read-only", "r", Rule::Toggle, true}},
                                           true}},
                                         dialog::press_ctrl_enter(6, 22)};
    // The definition is const and built once, while the entry number is read from p on each call,
    // so it goes into a copy.
    dialog::MultiChoice d = def;
    d.entry = p.opt.OPT_NO_MASK;
    auto& m = p.zipdlg;
    // Cells match items by position: two for the base choices, then three for the attributes.
    run(p, d, dialog::mark_cells(m.MASK_MARK, m.ATTRIBUTE_MARK));
}

// Y and N differ only in the case of the switch letter, and either can take the letters below it:
// N with H gives " -Wh".
void HID_SYS(frame::Program& p) {
    static const dialog::MultiChoice def{
        23,
        {7, 38, 7, 8, " Hidden or System Files ", 7, "HID_SYS"},
        {{{{2, 5, "Y: Include Hid/Sys Files", " -w", Rule::Base, true},
           {3, 5, "N: Do Not Include Hid/Sys Files", " -W", Rule::Base, true}}},
         {{{5, 8, "H: Hidden", "h", Rule::Toggle, true},
           {5, 24, "S: System", "s", Rule::Toggle, true}},
          true}},
        dialog::press_ctrl_enter(6, 16)};
    auto& m = p.zipdlg;
    // Four cells are needed here, in the order of the groups.
    run(p, def, dialog::mark_cells(m.INCLUDE_MARK, m.HID_SYS_MARK));
}

// B, then N, then Yes to reverse and Yes to comments builds " -vbnrc".
void TECH_COM(frame::Program& p) {
    // Default has no mark cell and closes the window at once, leaving the plain " -v".
    static const dialog::MultiChoice def{
        22,
        {18, 53, 0, 0, " View Technical Information ", 13, "ZTECH"},
        {{{{2, 15, "D: Default", " -v", Rule::Base, false, true},
           {4, 15, "B: Brief Display", " -vb", Rule::Base, true},
           {6, 15, "A: Additional Information", " -vt", Rule::Base, true}}},
         {{{9, 5, "O: Original Order", "o", Rule::OneOf, true},
           {9, 28, "N: Name", "n", Rule::OneOf, true},
           {9, 39, "E: Extension", "e", Rule::OneOf, true},
           {10, 5, "P: Percentage Ratio", "p", Rule::OneOf, true},
           {10, 28, "S: Size", "s", Rule::OneOf, true},
           {10, 39, "D: Date", "d", Rule::OneOf, true}},
          true},
         // The answer reverses the listing or not, whatever the marks kept from before.
         {{{13, 26, "Yes", "r", Rule::Holds, true}, {13, 37, "No", "r", Rule::Lacks, true}}, true},
         {{{16, 26, "Yes", "c", Rule::Append, false, true},
           {16, 37, "No", "", Rule::Nothing, false, true}}}},
        {dialog::label(8, 5, "Sort Options:"), dialog::label(12, 5, "Reverse Order:"),
         dialog::label(15, 5, "Display Comments:")}};
    auto& m = p.zipdlg;
    // The marked items number two, six and two. Default and the comment answers have no cell, so
    // no marks are passed for them.
    run(p, def, dialog::mark_cells(m.DISPLAY_MARK, m.SORT_MARK, m.REVERSE_MARK));
}

} // namespace zip
