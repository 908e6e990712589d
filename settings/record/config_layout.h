// The settings record CFG as the bytes of its 606-byte record, and the record declaration
// that names its 28 fields.
#pragma once

#include "settings/record/config_record.h"

#include <string>
#include <string_view>

namespace settings {

constexpr int RECORD_SIZE = 606;
constexpr int FIELD_COUNT = 28;

// The record as its 606 bytes, and back.
std::string encode(const ConfigRecord& record);
ConfigRecord decode(std::string_view bytes); // exactly RECORD_SIZE bytes

// The record declaration as the settings file keeps it: label, prefix, then the fields.
std::string record_declaration();

} // namespace settings
