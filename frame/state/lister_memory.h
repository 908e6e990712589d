// What the archive lister keeps for the whole run: the number of its last list file (a
// sequence of its own; wide, so it never wraps) and the parameters last typed for R.
#pragma once

#include "common/fixed_text.h"

namespace frame {

struct ListerMemory {
    int LIST_COUNT = 0;
    qix::FixedText<26> RUN_PARAMETERS;
};

} // namespace frame
