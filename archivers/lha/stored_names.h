// The names an LZH header stores, read from its raw bytes where lhasa's library gives less:
// it resolves ".." in the paths it gives (a name that climbs out of the destination refuses
// the archive), and it passes over the UTF-16 names that newer LHA programs store beside the
// code page ones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace lha {

struct RawHeader {
    const std::uint8_t* bytes;
    std::size_t size;
    int level;
};

// Whether a name field (the base header's name; the file name and directory extended
// headers) holds a ".." component.
bool names_climb(const RawHeader& h);

// The UTF-16 file name and directory (extended headers 0x44 and 0x45) as UTF-8, "/" between
// the parts; nullopt for the one the header lacks.
struct Utf16Names {
    std::optional<std::string> file;
    std::optional<std::string> directory; // ends with "/"
};
Utf16Names utf16_names(const RawHeader& h);

} // namespace lha
