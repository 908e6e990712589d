// The single-choice option dialogs: one menu, each item sets its switch and closes.
#include "zip/menu/dialog_protocol.h"
#include "zip/menu/dialogs.h"

namespace zip {

using dialog::run;

// Picking U is choice 2, so run copies items[1], the complete " -mu", over FRAGMENT. Nothing is
// added to an earlier switch, which is why each item repeats the m.
void MOVE_FILES(frame::Program& p) {
    // The braces name no type. The .items member is what selects the SingleChoice form of run
    // rather than the EntryDialog one. The temporary lives until run returns, so the window loop
    // can keep using it.
    run(p, {.entry = 14,
            .window = {.rows = 8,
                       .cols = 35,
                       .row = 12,
                       .col = 23,
                       .title = " Type of Move ",
                       .title_col = 11,
                       .help = "MOV"},
            .items = {{2, 3, "M: Complete Move", " -m"},
                      {4, 3, "U: Move While Updating Files", " -mu"},
                      {6, 3, "F: Move While Freshening Files", " -mf"}}});
}

// Switch texts have meaning only within their own menu: " -es" is shrinking here, while EXT_FILES
// uses the same text for ordering by size.
void COMP_METHOD(frame::Program& p) {
    run(p, {.entry = 7,
            .window = {.rows = 10,
                       .cols = 41,
                       .row = 15,
                       .col = 31,
                       .title = " Compression Method ",
                       .title_col = 11,
                       .help = "CMP_MTHD"},
            .items = {{2, 3, "I: Imploding Method", " -ei"},
                      {4, 3, "S: Shrinking Method", " -es"},
                      {6, 3, "A: Implode on Ascii/Shrink on Binary", " -ea"},
                      {8, 3, "B: Implode on Binary/Shrink on Ascii", " -eb"}}});
}

// D completes the dialog just as E does: the entry ends up selected, with " -q-" as its FRAGMENT.
// To have neither switch, the option must be chosen again while it is on, which clears it without
// a window.
void ANSI_COM(frame::Program& p) {
    run(p, {.entry = 17,
            .window = {.rows = 5,
                       .cols = 20,
                       .row = 13,
                       .col = 27,
                       .title = " Ansi Comments ",
                       .title_col = 3,
                       .help = "ANSI_COM"},
            .items = {{2, 6, "E: Enable", " -q"}, {3, 6, "D: Disable", " -q-"}}});
}

// Esc leaves entry 15 off, whereas C leaves it on with " -o-".
void TMDT_LATEST(frame::Program& p) {
    run(p, {.entry = 15,
            .window = {.rows = 5,
                       .cols = 24,
                       .row = 11,
                       .col = 21,
                       .title = " Zip File Date ",
                       .title_col = 5,
                       .help = "TMDT"},
            .items = {{2, 3, "L: Latest File Date", " -o"}, {3, 3, "C: Current Date", " -o-"}}});
}

// The title is the same as in TMDT_LATEST, so the entry number and help name are what tell the two
// dialogs apart: 12 and ORIG_DT here, 15 and TMDT there.
void ORIG_DATE(frame::Program& p) {
    run(p, {.entry = 12,
            .window = {.rows = 5,
                       .cols = 26,
                       .row = 20,
                       .col = 41,
                       .title = " Zip File Date ",
                       .title_col = 6,
                       .help = "ORIG_DT"},
            .items = {{2, 3, "K: Keep Zip File Date", " -k"}, {3, 3, "C: Current Date", " -k-"}}});
}

// The case of the letter is the whole difference between the two answers, so the switch text must
// not be folded to one case.
void FILE_COM(frame::Program& p) {
    run(p, {.entry = 5,
            .window = {.rows = 5,
                       .cols = 30,
                       .row = 13,
                       .col = 39,
                       .title = " Edit File Comments ",
                       .title_col = 6,
                       .help = "FL_COM"},
            .items = {{2, 3, "E: Existing File Comments", " -c"},
                      {3, 3, "N: New File Comments", " -C"}}});
}

// As in FILE_COM, the answers differ by case alone: " -p" for R and " -P" for S.
void REC_PATH(frame::Program& p) {
    run(p, {.entry = 16,
            .window = {.rows = 5,
                       .cols = 36,
                       .row = 12,
                       .col = 11,
                       .title = " Relative Path Storage ",
                       .title_col = 7,
                       .help = "REC_PTH"},
            .items = {{2, 3, "R: Paths Recursed Into", " -p"},
                      {3, 3, "S: Paths Specified and Recursed", " -P"}}});
}

} // namespace zip
