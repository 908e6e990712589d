// The names an LZH header stores, read from its raw bytes: the library resolves ".." in the
// paths it gives, and a name that climbs out of the destination refuses the archive.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lha {

// Whether a name field of the raw header (the base header's name; the file name and directory
// extended headers) holds a ".." component.
bool names_climb(const std::uint8_t* raw, std::size_t size, int level);

} // namespace lha
