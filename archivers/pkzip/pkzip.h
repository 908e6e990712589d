// PKZIP over Info-ZIP zip: the switch texts the zip menu composes, translated and run.
#pragma once

#include "archivers/common/switches.h"
#include "dos/file_system.h"

#include <optional>
#include <string>
#include <vector>

namespace pkzip {

const archivers::SwitchGrammar& grammar();

// Runs one command tail; returns the exit code.
int run(const std::string& tail, dos::FileSystem& fs);

// Words from `from` on, with "@list" files read into their lines; false, after a message,
// when a list file cannot be read.
bool gather(dos::FileSystem& fs, const std::vector<std::string>& words, std::size_t from,
            std::vector<std::string>& out);

// The host directory of -b (the current one for a bare -b), empty without -b; nullopt, after
// a message, when the path cannot be found.
std::optional<std::string> temp_dir(const archivers::CommandTail& t, dos::FileSystem& fs);

// -k: the archive keeps its date (-k- and no -k: the date of this run).
bool keeps_date(const archivers::CommandTail& t);

// The parts of a run, each on the parsed tail.
int add_files(const archivers::CommandTail& t, dos::FileSystem& fs, const std::string& archive);
int delete_members(const archivers::CommandTail& t, dos::FileSystem& fs,
                   const std::string& archive);
int view(const archivers::CommandTail& t, dos::FileSystem& fs, const std::string& archive_name,
         const std::string& archive);

} // namespace pkzip
