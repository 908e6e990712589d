// What the zip option dialogs remember between openings; not cleared by CLEAR_OPTIONS.
#pragma once

#include "common/fixed_text.h"

#include <array>

namespace frame {

using Mark = qix::FixedText<1>; // the check mark or a blank

struct ZipDialogMemory {
    qix::FixedText<40> TEMP_PATH_TEXT;
    qix::FixedText<40> PASSWORD_TEXT;
    qix::FixedText<50> EXCLUDE_LINE1, EXCLUDE_LINE2;
    qix::FixedText<50> FILE_LINE1, FILE_LINE2;
    qix::FixedText<21> FILE_TITLE;
    qix::FixedText<1> LABEL_DRIVE;
    qix::FixedText<8> DATE_TEXT; // mm/dd/yy
    qix::FixedText<6> SPEC_DATE_TEXT;
    // The marks of the multi-choice dialogs: they outlast the dialogs and CLEAR_OPTIONS;
    // only switching an option off through its dialog blanks some of them.
    std::array<Mark, 2> MASK_MARK;      // M: MASK, D: Do Not Mask
    std::array<Mark, 3> ATTRIBUTE_MARK; // H, S, R of MASK_UNMASK
    std::array<Mark, 2> INCLUDE_MARK;   // Y, N of HID_SYS
    std::array<Mark, 2> HID_SYS_MARK;   // H, S of HID_SYS
    std::array<Mark, 2> DISPLAY_MARK;   // B: Brief, A: Additional of TECH_COM
    std::array<Mark, 6> SORT_MARK;      // O, N, E, P, S, D
    std::array<Mark, 2> REVERSE_MARK;   // Yes, No
};

} // namespace frame
