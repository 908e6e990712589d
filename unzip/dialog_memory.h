// What the unzip option dialogs remember between openings.
#pragma once

namespace unzip {

struct DialogMemory {};

} // namespace unzip
