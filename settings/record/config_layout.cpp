/*
 * Converts the settings record to and from its flat byte image and writes the declaration that
 * describes this image. One table drives all three: a row gives a field's place in the bytes and a
 * function that finds its storage in a ConfigRecord, so encode and decode copy between the same
 * places in opposite directions.
 */
#include "settings/record/config_layout.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace settings {

namespace {

namespace type_code {
constexpr std::uint8_t STRING = 3;
constexpr std::uint8_t BYTE = 5;
} // namespace type_code

// Each field: its type code, its name, and where it lies in the record.
struct FieldLayout {
    std::uint8_t type;
    std::string_view name; // "CFG:HPTH"; stored blank-padded to 16 characters
    std::uint16_t offset;
    // Must equal the width of the member's storage: encode copies the whole span, decode copies
    // this many bytes.
    std::uint16_t length;
    std::span<char> (*bytes)(ConfigRecord&); // the field's storage in a record
};

template <std::size_t N> std::span<char> storage(qix::FixedText<N>& t) {
    const qix::TextRef r = t.ref();
    return {r.data, static_cast<std::size_t>(r.width)};
}
std::span<char> storage(std::uint8_t& b) {
    return {reinterpret_cast<char*>(&b), 1};
}

// With the member as a template argument, each field gets a plain function whose address fits the
// table.
template <auto Member> std::span<char> member(ConfigRecord& r) {
    return storage(r.*Member);
}
template <int K> std::span<char> name_of(ConfigRecord& r) {
    return storage(r.conv[K].NAME);
}
template <int K> std::span<char> extn_of(ConfigRecord& r) {
    return storage(r.conv[K].EXTN);
}

using namespace type_code;
using R = ConfigRecord;

constexpr std::array<FieldLayout, FIELD_COUNT> LAYOUT{{
    {STRING, "CFG:HPTH", 0, 35, member<&R::HPTH>},
    {STRING, "CFG:ZPTH", 35, 37, member<&R::ZPTH>},
    {BYTE, "CFG:SORT", 72, 1, member<&R::SORT>},
    {BYTE, "CFG:EXTEND", 73, 1, member<&R::EXTEND>},
    {BYTE, "CFG:HIDSYS", 74, 1, member<&R::HIDSYS>},
    {STRING, "CFG:AUTHENT", 75, 3, member<&R::AUTHENT>},
    {STRING, "CFG:SAV_PTH", 78, 30, member<&R::SAV_PTH>},
    {STRING, "CFG:TMPATH", 108, 30, member<&R::TMPATH>},
    {STRING, "CFG:QIXPTH", 138, 30, member<&R::QIXPTH>},
    {STRING, "CFG:VIEWER", 168, 30, member<&R::VIEWER>},
    {STRING, "CFG:NAME1", 198, 40, name_of<0>},
    {STRING, "CFG:EXTN1", 238, 3, extn_of<0>},
    {STRING, "CFG:NAME2", 241, 40, name_of<1>},
    {STRING, "CFG:EXTN2", 281, 3, extn_of<1>},
    {STRING, "CFG:NAME3", 284, 40, name_of<2>},
    {STRING, "CFG:EXTN3", 324, 3, extn_of<2>},
    {STRING, "CFG:NAME4", 327, 40, name_of<3>},
    {STRING, "CFG:EXTN4", 367, 3, extn_of<3>},
    {STRING, "CFG:NAME5", 370, 40, name_of<4>},
    {STRING, "CFG:EXTN5", 410, 3, extn_of<4>},
    {STRING, "CFG:NAME6", 413, 40, name_of<5>},
    {STRING, "CFG:EXTN6", 453, 3, extn_of<5>},
    {STRING, "CFG:NAME7", 456, 40, name_of<6>},
    {STRING, "CFG:EXTN7", 496, 3, extn_of<6>},
    {STRING, "CFG:NAME8", 499, 40, name_of<7>},
    {STRING, "CFG:EXTN8", 539, 3, extn_of<7>},
    {STRING, "CFG:DESTPTH", 542, 32, member<&R::DESTPTH>},
    {STRING, "CFG:OPT", 574, 32, member<&R::OPT>},
}};

// The fields follow each other without gaps and fill the record.
constexpr bool contiguous() {
    // A running sum of the lengths: HPTH ends at 0 + 35, where ZPTH starts, and OPT ends at 574 +
    // 32 = 606. Changing a length means moving the later offsets too, or the build stops.
    int at = 0;
    for (const FieldLayout& f : LAYOUT) {
        if (f.offset != at || f.name.size() > 16) return false;
        at += f.length;
    }
    return at == RECORD_SIZE;
}
static_assert(contiguous());

// Low byte first: offset 574, 0x023E, goes out as 3E 02.
void put16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

} // namespace

std::string encode(const ConfigRecord& record) {
    // The table's functions take a mutable record, since decode writes through their spans, so a
    // const one is copied first.
    ConfigRecord copy = record;
    std::string out(RECORD_SIZE, ' ');
    for (const FieldLayout& f : LAYOUT) {
        const std::span<char> src = f.bytes(copy);
        std::copy(src.begin(), src.end(), out.begin() + f.offset);
    }
    return out;
}

ConfigRecord decode(std::string_view bytes) {
    ConfigRecord record;
    for (const FieldLayout& f : LAYOUT) {
        const std::span<char> dst = f.bytes(record);
        std::copy_n(bytes.begin() + f.offset, f.length, dst.begin());
    }
    return record;
}

std::string record_declaration() {
    std::string out = "RECORD";
    out += "CFG";
    // An entry takes 1 + 16 + 2 + 2 = 21 bytes, so 28 fields after the 9 leading characters give
    // 597.
    for (const FieldLayout& f : LAYOUT) {
        out += static_cast<char>(f.type);
        std::string name(f.name);
        // Only ever pads: contiguous() refuses names longer than 16.
        name.resize(16, ' ');
        out += name;
        put16(out, f.offset);
        put16(out, f.length);
    }
    return out;
}

} // namespace settings
