// zip stores a host's UTF-8 names as they are without saying they are UTF-8, so readers that
// follow the ZIP format take them for code page 437. The flag that says so is set in an
// archive zip wrote, before it replaces the old one.
#pragma once

#include <string>

namespace zipfmt {

// Marks each member that zip stored from this host (made by Unix) under a name that is UTF-8
// and not plain ASCII: flag bit 11 in its central entry and its local header, each written
// only where its signature and name are found (a member not found stays unmarked).
void mark_utf8_names(const std::string& archive);

} // namespace zipfmt
