// The two commands of a conversion and the scratch directory they meet in.
#pragma once

#include "convert/rules/conversion_check.h"
#include "settings/record/config_record.h"

#include <string>
#include <string_view>

namespace convert {

constexpr std::string_view SCRATCH_NAME = "QIXTMP)(";
constexpr std::string_view DEFAULT_OPTIONS = "PKZIP -m";

// program, archive and the scratch directory (a DOS path) with its backslash.
std::string unpack_command(std::string_view program, std::string_view archive,
                           std::string_view scratch);

// The zip program's directory, the whole 32-character options field with its blanks (they
// part the options from the archive name), the destination and the new archive's name, and
// every file of the scratch directory. An unpacked tree goes in whole: with sub-directories,
// recursed and with its paths; with hidden files (dot-files), those too, which the zip program
// leaves out unless told.
std::string zip_command(const settings::ConfigRecord& cfg, std::string_view zip_name,
                        std::string_view scratch, const Unpacked& unpacked);

} // namespace convert
