// A stored member name as the listing shows it: the directories joined into Path, the file
// name split at its first "." into Name and Extension, each cut to its width.
#pragma once

#include "common/fixed_text.h"

#include <string_view>

namespace lister {

struct NameFields {
    qix::FixedText<10> name;
    qix::FixedText<3> extension;
    qix::FixedText<40> path;
};

// Only the first 100 bytes of the stored name are looked at.
NameFields split_name(std::string_view stored);

} // namespace lister
