// What the programs that unpack other formats (LHA, PKUNPAK, UNPACK) share: the archive and
// the destination from the command line, the member names checked before anything is
// written, the work in a staging directory, and the delivery into the destination. Nothing
// asks a question, so a batch never waits on one.
#pragma once

#include "dos/file_system.h"

#include <optional>
#include <string>
#include <vector>

namespace archivers {

struct MemberInfo {
    std::string name; // as stored
    bool link = false;
};

struct Unpacker {
    const char* name;      // "LHA"
    const char* extension; // added to an archive name without one (".LZH"), or ""
    // The members, read without extracting; nullopt when the archive cannot be read.
    std::optional<std::vector<MemberInfo>> (*list)(const std::string& archive);
    // Extracts every member into the directory; returns the exit code (0 when all went well).
    int (*extract)(const std::string& archive, const std::string& directory);
    // Links are refused before extracting when the tool would make them itself.
    bool refuse_links;
};

constexpr int UNPACK_FAILED = 1;

// words: the archive and, optionally, the destination directory (DOS names).
int unpack(const Unpacker& tool, const std::vector<std::string>& words, dos::FileSystem& fs);

} // namespace archivers
