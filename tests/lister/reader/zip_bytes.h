// Archives made byte by byte, for the cases no archiver writes: cut headers, hostile sizes,
// descriptors without their signature.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zipbytes {

inline std::string le(std::uint64_t value, int width) {
    std::string out;
    for (int i = 0; i < width; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
    return out;
}

// The CRC-32 of stored data, so that an unpacker takes the member as whole.
inline std::uint32_t crc32(const std::string& data) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const unsigned char byte : data) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return ~crc;
}

struct Local {
    std::uint16_t flags = 0;
    std::uint16_t method = 0;
    std::uint16_t time = 0;
    std::uint16_t date = 0;
    std::uint32_t packed = 0; // as the local header states them
    std::uint32_t unpacked = 0;
    std::string name{};
    std::string extra{};
    std::string data{};
    std::string descriptor{};        // bytes after the data
    std::uint64_t real_unpacked = 0; // what the central directory says
};

inline std::string local_record(const Local& m) {
    return "PK\x03\x04" + le(20, 2) + le(m.flags, 2) + le(m.method, 2) + le(m.time, 2) +
           le(m.date, 2) + le(crc32(m.data), 4) + le(m.packed, 4) + le(m.unpacked, 4) +
           le(m.name.size(), 2) + le(m.extra.size(), 2) + m.name + m.extra + m.data + m.descriptor;
}

// Local records, then a central directory with the real sizes (its entries in archive order
// or the other way round), then the end record.
inline std::string zip_archive(const std::vector<Local>& members, bool reversed = false) {
    std::string locals, central;
    for (const Local& m : members) {
        const std::string entry =
            "PK\x01\x02" + le(20, 2) + le(20, 2) + le(m.flags, 2) + le(m.method, 2) +
            le(m.time, 2) + le(m.date, 2) + le(crc32(m.data), 4) + le(m.data.size(), 4) +
            le(m.real_unpacked, 4) + le(m.name.size(), 2) + le(0, 2) + le(0, 2) + le(0, 2) +
            le(0, 2) + le(0, 4) + le(locals.size(), 4) + m.name;
        central = reversed ? entry + central : central + entry;
        locals += local_record(m);
    }
    return locals + central + "PK\x05\x06" + le(0, 4) + le(members.size(), 2) +
           le(members.size(), 2) + le(central.size(), 4) + le(locals.size(), 4) + le(0, 2);
}

inline const std::string END_ONLY = "PK\x05\x06" + std::string(18, '\0');

} // namespace zipbytes
