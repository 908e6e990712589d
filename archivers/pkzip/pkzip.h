// PKZIP over Info-ZIP zip: the switch texts the zip menu composes, translated and run.
#pragma once

#include "archivers/common/switches.h"
#include "dos/file_system.h"

#include <string>

namespace pkzip {

const archivers::SwitchGrammar& grammar();

// Runs one command tail; returns the exit code.
int run(const std::string& tail, dos::FileSystem& fs);

// The parts of a run, each on the parsed tail.
int add_files(const archivers::CommandTail& t, dos::FileSystem& fs, const std::string& archive);
int delete_members(const archivers::CommandTail& t, dos::FileSystem& fs,
                   const std::string& archive);
int view(const archivers::CommandTail& t, const std::string& archive_name,
         const std::string& archive);

} // namespace pkzip
