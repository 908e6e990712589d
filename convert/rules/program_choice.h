// Which of the eight configured conversion programs takes an archive: the first whose
// extension equals the archive's (the text after the name's dot, blanks trimmed), and, when
// the user asks for another, the next one that is configured.
#pragma once

#include "settings/record/config_record.h"

#include <optional>
#include <string>
#include <string_view>

namespace convert {

// "SAMPLE.LZH" -> "LZH", "A.GZ" -> "GZ"; blank without a dot.
std::string extension_of(std::string_view name);
// "SAMPLE.LZH" -> "SAMPLE": the name before the dot.
std::string base_of(std::string_view name);

// The number (1..8) of the first program whose extension is the archive's; nullopt when none
// is, or when the archive has no extension.
std::optional<int> matching_program(const settings::ConfigRecord& cfg, std::string_view name);

// The number after `from` (after 8 comes 1) of a program that is not blank, searching at most
// once round; `from` itself when no other one is configured.
int next_program(const settings::ConfigRecord& cfg, int from);
// The first configured program from `from` on, `from` included; nullopt when none is.
std::optional<int> configured_from(const settings::ConfigRecord& cfg, int from);

const qix::FixedText<40>& program_name(const settings::ConfigRecord& cfg, int n);

} // namespace convert
