// What the unzip option dialogs remember between openings: the marks of the two multi-choice
// windows, one character per marked item in the order of the dialog's table. They outlast the
// dialogs and CLEAR_OPTIONS; only switching an option off through its dialog blanks some of
// them.
#pragma once

#include "common/fixed_text.h"

namespace frame {

struct UnzipDialogMemory {
    qix::FixedText<8> PRINT_MARKS; // EXT_PRINT: A, B; LPT, COM; ports 1 to 4
    qix::FixedText<9> TECH_MARKS;  // DZTECH_COM: B; sorts P, N, S, E, D, C; reverse Yes, No
};

} // namespace frame
