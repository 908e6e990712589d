// `qixer --keys`: shows the name and code of every key as the program decodes it, until Esc is
// pressed twice, so that users can see which keys their terminal delivers.
#pragma once

#include "pc/console.h"

namespace pc {

void run_key_tester(Console& console);

} // namespace pc
