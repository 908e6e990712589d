// PKUNZIP over Info-ZIP unzip: the switch texts the unzip menu composes, translated and run.
#pragma once

#include "archivers/common/member_match.h"
#include "archivers/common/switches.h"
#include "dos/file_system.h"

#include <map>
#include <string>

namespace pkunzip {

const archivers::SwitchGrammar& grammar();

int run(const std::string& tail, dos::FileSystem& fs);

// What the words after the archive name asked for.
struct Request {
    const archivers::CommandTail* tail = nullptr;
    std::string archive;                             // host path
    std::string archive_name;                        // as the user named it
    std::string destination;                         // host directory, empty for the current one
    std::vector<zipfmt::Member> members;             // chosen members, in archive order
    const zipfmt::ZipDirectory* directory = nullptr; // the whole archive
    bool all_members = true;
    std::uint64_t archive_members = 0;      // how many members the archive holds
    std::map<std::string, std::string> env; // the password, if any
};

int extract(const Request& r);
int to_console(const Request& r, bool paged);
int to_printer(const Request& r, const std::string& modifiers);
int test(const Request& r);

// Members in the order of an -e switch (archive order without one).
std::vector<zipfmt::Member> in_order(const Request& r);

} // namespace pkunzip
