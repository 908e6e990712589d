// The launcher batch file QIX.BAT: sets the run's temporary directory, loads the print
// spooler and starts the program from its directory with that directory as its argument.
#pragma once

#include "settings/record/config_record.h"

#include <array>
#include <string>

namespace settings {

constexpr const char* LAUNCHER_NAME = "QIX.BAT";

// The five lines, trailing blanks off.
std::array<std::string, 5> launcher_lines(const ConfigRecord& cfg);

} // namespace settings
