// Archives of the formats the converter takes: the kept fixtures (SAMPLE.LZH, SAMPLE.ARC in
// tests/fixtures/archives/) with the files they hold, and stored-method archives written from
// bytes for names no archiver would write.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace testkit {

inline std::string archive_fixture(const std::string& name) {
    return std::string(QIX_SOURCE_DIR) + "/tests/fixtures/archives/" + name;
}
// Archives other programs made (tests/fixtures/corpus/): "lzh/lha213/lh5.lzh".
inline std::string corpus_file(const std::string& rel) {
    return std::string(QIX_SOURCE_DIR) + "/tests/fixtures/corpus/" + rel;
}

// What the fixtures hold (SAMPLE.ARC all but the sub-directory's file), by stored name.
inline const std::map<std::string, std::string>& fixture_files() {
    static const std::map<std::string, std::string> files = [] {
        std::string text;
        for (int i = 0; i < 100; ++i) text += "ABCD";
        return std::map<std::string, std::string>{
            {"README.TXT", "Hello from the LZH fixture.\r\n"},
            {"TEXT.TXT", text + "\n"},
            {"DOCS/NOTE.TXT", "A nested file, line one.\nline two\n"},
        };
    }();
    return files;
}

// Where a byte of each fixture's compressed member lies (TEXT.TXT's data): damaged there, the
// archive's headers still read and the member fails its check.
inline std::size_t compressed_data_at(const std::string& fixture) {
    return fixture.ends_with(".LZH") ? 120 : 93;
}

using Members = std::vector<std::pair<std::string, std::string>>; // stored name, data

inline std::uint16_t crc16(const std::string& data) {
    std::uint16_t c = 0;
    for (unsigned char b : data) {
        c ^= b;
        for (int k = 0; k < 8; ++k) c = c & 1 ? (c >> 1) ^ 0xA001 : c >> 1;
    }
    return c;
}

inline void put_le(std::string& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(v >> (8 * i) & 0xFF);
}

// LZH with level-0 headers and the stored method -lh0-.
inline std::string lzh_bytes(const Members& members) {
    std::string out;
    for (const auto& [name, data] : members) {
        std::string h = "-lh0-";
        put_le(h, static_cast<std::uint32_t>(data.size()), 4);
        put_le(h, static_cast<std::uint32_t>(data.size()), 4);
        put_le(h, 0x5D7A4A21, 4); // a DOS time and date
        h += '\x20';              // archive attribute
        h += '\0';                // header level
        h += static_cast<char>(name.size());
        h += name;
        put_le(h, crc16(data), 2);
        std::uint8_t sum = 0;
        for (unsigned char c : h) sum = static_cast<std::uint8_t>(sum + c);
        out += static_cast<char>(h.size());
        out += static_cast<char>(sum);
        out += h + data;
    }
    return out + '\0';
}

// ARC with the stored method 2.
inline std::string arc_bytes(const Members& members) {
    std::string out;
    for (const auto& [name, data] : members) {
        out += "\x1A\x02";
        std::string field = name.substr(0, 12);
        field.resize(13, '\0');
        out += field;
        put_le(out, static_cast<std::uint32_t>(data.size()), 4);
        put_le(out, 0x5D7A4A21, 4);
        put_le(out, crc16(data), 2);
        put_le(out, static_cast<std::uint32_t>(data.size()), 4);
        out += data;
    }
    return out + "\x1A" + '\0';
}

} // namespace testkit
