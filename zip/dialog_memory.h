// What the zip option dialogs remember between openings; not cleared by CLEAR_OPTIONS.
#pragma once

#include "common/fixed_text.h"

namespace zip {

struct DialogMemory {
    qix::FixedText<40> TEMP_PATH_TEXT;
    qix::FixedText<40> PASSWORD_TEXT;
    qix::FixedText<50> EXCLUDE_LINE1, EXCLUDE_LINE2;
    qix::FixedText<50> FILE_LINE1, FILE_LINE2;
    qix::FixedText<21> FILE_TITLE;
    qix::FixedText<1> LABEL_DRIVE;
    qix::FixedText<8> DATE_TEXT; // mm/dd/yy
    qix::FixedText<6> SPEC_DATE_TEXT;
};

} // namespace zip
