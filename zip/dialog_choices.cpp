// The single-choice option dialogs: one menu, each item sets its switch and closes.
#include "zip/dialog_protocol.h"
#include "zip/dialogs.h"

namespace zip {

using dialog::run;

// The update and freshen items repeat the m because each item holds a whole switch: U stands for "
// -mu", not for a letter added to " -m".
void MOVE_FILES(frame::Program& p) {
    // The values are positional: the entry number, then the window's rows, columns, row, column,
    // title, title column and help name, then the items. Two swapped numbers would still compile.
    run(p, {14,
            {8, 35, 12, 23, " Type of Move ", 11, "MOV"},
            {{2, 3, "M: Complete Move", " -m"},
             {4, 3, "U: Move While Updating Files", " -mu"},
             {6, 3, "F: Move While Freshening Files", " -mf"}}});
}

void COMP_METHOD(frame::Program& p) {
    run(p, {7,
            {10, 41, 15, 31, " Compression Method ", 11, "CMP_MTHD"},
            {{2, 3, "I: Imploding Method", " -ei"},
             {4, 3, "S: Shrinking Method", " -es"},
             {6, 3, "A: Implode on Ascii/Shrink on Binary", " -ea"},
             {8, 3, "B: Implode on Binary/Shrink on Ascii", " -eb"}}});
}

// Disable has a switch of its own, " -q-", so answering D is not the same as leaving the option
// without an answer.
void ANSI_COM(frame::Program& p) {
    run(p, {17,
            {5, 20, 13, 27, " Ansi Comments ", 3, "ANSI_COM"},
            {{2, 6, "E: Enable", " -q"}, {3, 6, "D: Disable", " -q-"}}});
}

void TMDT_LATEST(frame::Program& p) {
    run(p, {15,
            {5, 24, 11, 21, " Zip File Date ", 5, "TMDT"},
            {{2, 3, "L: Latest File Date", " -o"}, {3, 3, "C: Current Date", " -o-"}}});
}

// This shares its title with TMDT_LATEST, but works entry 12 instead of 15.
void ORIG_DATE(frame::Program& p) {
    run(p, {12,
            {5, 26, 20, 41, " Zip File Date ", 6, "ORIG_DT"},
            {{2, 3, "K: Keep Zip File Date", " -k"}, {3, 3, "C: Current Date", " -k-"}}});
}

// Only the case of the letter separates " -c" from " -C", so the text must be kept exactly as
// written.
void FILE_COM(frame::Program& p) {
    run(p, {5,
            {5, 30, 13, 39, " Edit File Comments ", 6, "FL_COM"},
            {{2, 3, "E: Existing File Comments", " -c"}, {3, 3, "N: New File Comments", " -C"}}});
}

void REC_PATH(frame::Program& p) {
    run(p, {16,
            {5, 36, 12, 11, " Relative Path Storage ", 7, "REC_PTH"},
            {{2, 3, "R: Paths Recursed Into", " -p"},
             {3, 3, "S: Paths Specified and Recursed", " -P"}}});
}

} // namespace zip
