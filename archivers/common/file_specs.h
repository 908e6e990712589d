// Expanding DOS file specs the way the DOS archivers did: case-insensitive, DOS wildcards with
// the 8 + 3 rule, hidden and system files left out unless asked for, excludes, no duplicates.
// The result names host files exactly, each with the member name the path rules give it.
#pragma once

#include "dos/file_system.h"

#include <string>
#include <vector>

namespace archivers {

enum class StoredPaths { None, Recursed, Full }; // no -p/-P, -p, -P

struct SpecRules {
    bool recurse = false;
    bool include_hidden = false;
    StoredPaths paths = StoredPaths::None;
    std::vector<std::string> excludes; // DOS specs; "@LIST" entries already read
};

struct PickedFile {
    std::string host;   // the file's host path
    std::string base;   // host directory the member name is relative to
    std::string member; // '/' separated, relative to base
    // Found by recursing through a linked directory: it lies elsewhere than the tree named,
    // so a move archives it but leaves it where it is.
    bool through_link = false;
};

struct Expansion {
    std::vector<PickedFile> files;
    // Recursing with paths kept: the directories met that hold nothing at all, each member
    // name ending in "/", so that the tree comes back out of the archive whole.
    std::vector<PickedFile> empty_dirs;
    std::vector<std::string> unmatched; // specs that matched nothing
};

Expansion expand_specs(dos::FileSystem& fs, const std::vector<std::string>& specs,
                       const SpecRules& rules);

bool has_wildcards(const std::string& spec);
std::string upper(std::string s);

// The lines of a DOS list file ("@LIST"), CR LF or LF; nullopt when it cannot be read.
std::optional<std::vector<std::string>> read_list_file(dos::FileSystem& fs,
                                                       const std::string& name);

} // namespace archivers
