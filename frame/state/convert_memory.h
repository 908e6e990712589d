// The converter's run-wide values, shared with the browser that starts it.
#pragma once

#include "common/fixed_text.h"

#include <cstdint>

namespace frame {

struct ConvertMemory {
    // In: 2 asks for the batch form. Out: 9 when nothing was converted (every cancel), 1 when
    // the clean-up found and deleted leftovers. The browser sets 4 after a single conversion
    // and 0 after an erase pass.
    std::uint8_t CONVERT_STATUS = 0;
    qix::FixedText<40> CONVERT_PROGRAM; // the conversion command for the archive at hand
    qix::FixedText<12> ZIP_FILE_NAME;   // the new archive's name as typed; kept between calls
    std::uint8_t PROGRAM_INDEX = 1;     // the program offered, 1..8; kept between calls
    // The last conversion's check: the new ZIP holds every unpacked file with its size. Only
    // a checked conversion is offered for erasing.
    bool CHECKED = false;
};

} // namespace frame
