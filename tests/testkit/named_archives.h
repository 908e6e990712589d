// Archives whose member names test the code page rules, written byte by byte: no archiver on
// the host writes DOS's code page 437 names or the Unicode Path field on request.
#pragma once

#include "zipfmt/crc32.h"

#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

struct NamedMember {
    std::string name; // as stored
    std::string data;
    std::uint16_t flags = 0;
    std::string extra{}; // in the local header and the central entry alike
};

inline std::string le_bytes(std::uint64_t value, int width) {
    std::string out;
    for (int i = 0; i < width; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
    return out;
}

// The Unicode Path field for `stored`, with the CRC-32 of `crc_of` (the stored name unless a
// test says otherwise).
inline std::string unicode_path_field(const std::string& utf8, const std::string& crc_of) {
    return le_bytes(0x7075, 2) + le_bytes(5 + utf8.size(), 2) + "\x01" +
           le_bytes(zipfmt::crc32_update(0, crc_of), 4) + utf8;
}

// Stored members, made by `made_by` (0x0014: DOS), dated 1-Jan-2020 12:00.
inline std::string named_archive(const std::vector<NamedMember>& members,
                                 std::uint16_t made_by = 0x0014) {
    std::string locals, central;
    for (const NamedMember& m : members) {
        const std::string common =
            le_bytes(m.flags, 2) + le_bytes(0, 2) + le_bytes(0x6000, 2) + le_bytes(0x5021, 2) +
            le_bytes(zipfmt::crc32_update(0, m.data), 4) + le_bytes(m.data.size(), 4) +
            le_bytes(m.data.size(), 4) + le_bytes(m.name.size(), 2) + le_bytes(m.extra.size(), 2);
        central += "PK\x01\x02" + le_bytes(made_by, 2) + le_bytes(20, 2) + common + le_bytes(0, 6) +
                   le_bytes(0x20, 4) + le_bytes(locals.size(), 4) + m.name + m.extra;
        locals += "PK\x03\x04" + le_bytes(20, 2) + common + m.name + m.extra + m.data;
    }
    return locals + central + "PK\x05\x06" + le_bytes(0, 4) + le_bytes(members.size(), 2) +
           le_bytes(members.size(), 2) + le_bytes(central.size(), 4) + le_bytes(locals.size(), 4) +
           le_bytes(0, 2);
}

// DOS's names: café, über, ½ and a box character in code page 437, beside a plain one.
inline std::vector<NamedMember> code_page_members() {
    return {{"caf\x82.txt", "coffee\n"},
            {"\x81"
             "ber.txt",
             "over\n"},
            {"\xAB cup.txt", "half\n"},
            {"box\xB4.txt", "frame\n"},
            {"PLAIN.TXT", "plain\n"}};
}

} // namespace testkit
