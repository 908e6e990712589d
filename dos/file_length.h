// A file's whole length. The DOS record's 32-bit size stops at 4 GiB - 1; what counts bytes
// past that (totals, an order by size) asks here.
#pragma once

#include "dos/file_system.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace dos {

// Nothing for a name that leads to no file. Leaves the last-error code as it was.
std::optional<std::uint64_t> file_length(FileSystem& fs, std::string_view path);

} // namespace dos
