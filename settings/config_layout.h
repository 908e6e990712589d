// The byte layout of the settings record CFG and its record declaration: for each of the 28
// fields its type code, its name, and where it lies in the 606-byte record.
#pragma once

#include "settings/config_record.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace settings {

constexpr int RECORD_SIZE = 606;
constexpr int FIELD_COUNT = 28;

namespace type_code {
constexpr std::uint8_t STRING = 3;
constexpr std::uint8_t BYTE = 5;
} // namespace type_code

struct FieldLayout {
    std::uint8_t type;
    std::string_view name; // "CFG:HPTH"; stored blank-padded to 16 characters
    std::uint16_t offset;
    std::uint16_t length;
    std::span<char> (*bytes)(ConfigRecord&); // the field's storage in a record
};

const std::array<FieldLayout, FIELD_COUNT>& record_layout();

// The record as its 606 bytes, and back.
std::string encode(const ConfigRecord& record);
ConfigRecord decode(std::string_view bytes); // exactly RECORD_SIZE bytes

// The record declaration as the settings file keeps it: label, prefix, then the fields.
std::string record_declaration();

} // namespace settings
