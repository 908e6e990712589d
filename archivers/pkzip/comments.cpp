/*
 * Rewrites member comments by a round trip through zipnote: its listing is captured, the comment
 * blocks of the chosen members are replaced with typed answers, and the text goes back with -w.
 * The other blocks must return as they came, because zipnote -w sets the comments from this text.
 * If the first zipnote fails, the archive is left alone and nobody is asked.
 */
#include "archivers/pkzip/comments.h"

#include "archivers/common/spawn.h"
#include "archivers/common/visible_text.h"

#include <iostream>
#include <set>
#include <sstream>

namespace pkzip {

namespace {

constexpr const char* END_OF_MEMBERS = "@ (comment above this line)";

std::string ask(const std::string& name) {
    std::cout << "Comment for " << archivers::visible_name(name) << ": " << std::flush;
    std::string line;
    std::getline(std::cin, line);
    return line;
}

} // namespace

void edit_member_comments(const std::string& archive,
                          const std::vector<archivers::PickedFile>& added, bool all_members) {
    archivers::Run read{{"zipnote", archive}};
    read.capture = true;
    const archivers::Outcome notes = archivers::run(read);
    if (notes.status != 0) return;
    std::set<std::string> fresh;
    for (const auto& f : added) fresh.insert(f.member);

    // zipnote lists "@ name", the comment lines, and "@ (comment above this line)" per member.
    std::istringstream in(notes.output);
    std::ostringstream out;
    std::string line;
    while (std::getline(in, line)) {
        out << line << "\n";
        // Marker lines such as the one for the archive's own comment also begin with "@ ("; they
        // and the text after them are copied through as they are.
        if (!line.starts_with("@ ") || line.starts_with("@ (")) continue;
        const std::string name = line.substr(2);
        const bool asked = all_members || fresh.count(name);
        std::string old;
        while (std::getline(in, line) && line != END_OF_MEMBERS) old += line + "\n";
        out << (asked ? ask(name) + "\n" : old) << END_OF_MEMBERS << "\n";
    }
    archivers::Run write{{"zipnote", "-w", archive}};
    write.input = out.str();
    archivers::run(write);
}

} // namespace pkzip
