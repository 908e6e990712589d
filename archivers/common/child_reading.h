// A format's library is outside code reading outside input: it runs in a child process that
// hands each entry back through a pipe as it is read, so that a crash or an abort there ends
// only the child, and the program still says so, removes the staging directory and writes
// nothing of a reading that did not end.
#pragma once

#include "archivers/common/unpack_program.h"

#include <string>
#include <vector>

namespace archivers {

struct Reading {
    std::vector<Entry> entries; // entry N's data is in the staging directory: data_file()
    Ending ending;
    bool finished = false; // false when the child died before the reading ended
};

Reading read_in_child(Ending (*read)(const std::string& archive, EntrySink& out),
                      const std::string& archive, const std::string& staging);

// The file in the staging directory that holds entry `index`'s data.
std::string data_file(const std::string& staging, std::size_t index);

} // namespace archivers
