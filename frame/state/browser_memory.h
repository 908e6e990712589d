// What the file browser keeps for the whole run, across its calls: the input window's text,
// the copy and move destination and mode, the directory left at the last drive change. What
// it shares with the converter is in convert_memory.h.
#pragma once

#include "common/fixed_text.h"

#include <cstdint>

namespace frame {

struct BrowserMemory {
    qix::FixedText<30> ENTRY_TEXT; // the input window's entry, kept between commands
    qix::FixedText<50> COPY_DEST;  // copy and move destination; rename's new name
    std::uint8_t COPY_MODE = 0;    // 0 Overwrite, 1 Skip, 2 Prompt
    qix::FixedText<40> PREV_DIR;   // drive and directory before the last drive change
};

} // namespace frame
