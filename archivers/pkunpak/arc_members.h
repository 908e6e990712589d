// The member names of an ARC archive, read from its headers: a marker byte 0x1A, the method,
// a 13-byte name, the packed size (and more fields) before each member's data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pkunpak {

// One member's record: its header as stored and where its data lies.
struct ArcRecord {
    std::string name;   // as stored, code page 437
    std::string header; // from the marker byte to the data
    std::uint64_t data_at = 0;
    std::uint32_t packed = 0;
};
constexpr std::size_t ARC_NAME_AT = 2;
constexpr std::size_t ARC_NAME_SIZE = 13;

struct ArcRecords {
    std::vector<ArcRecord> records; // in archive order, as far as the headers could be read
    bool archive = false;           // the file begins as an ARC archive does
    bool whole = false;             // read up to the end mark
};
ArcRecords arc_records(const std::string& archive);

} // namespace pkunpak
