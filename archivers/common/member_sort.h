// The sort orders of the listing and extraction switches, and the members put in them.
#pragma once

#include "zipfmt/zip_directory.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace archivers {

enum class SortKey { Original, Name, Extension, Ratio, Size, Date, Crc };
void sort_members(std::vector<zipfmt::Member>& members, SortKey key, bool reverse);
std::optional<SortKey> sort_key_for(char letter); // o n e p s d c
// A member's key for the orders that are numbers (ratio, size, date, CRC); its place in the
// archive for the others, which sort by their text.
std::uint64_t number_key(const zipfmt::Member& m, SortKey key);

} // namespace archivers
