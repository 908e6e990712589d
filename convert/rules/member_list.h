// The member list an unpacker writes when QIX_MEMBER_LIST names a file: every entry it read
// from the archive, in archive order, one line each, the fields parted by one TAB:
//
//     F <size> <crc> <path>          a file written; crc "-" when it was not written whole
//     D - - <path>                   a directory
//     L - - <path> <target>          a link, left out
//     O - - <path>                   anything else left out (device, fifo)
//     END whole|cut                  whether the archive was read to its proper end
//
// The path is relative to the destination directory, "/" between components, after every
// rename the unpacker made. The list is the source's own account of what it holds: the proof
// compares the new ZIP archive with it, not with what happens to lie in the scratch directory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace convert {

constexpr std::string_view MEMBER_LIST_VARIABLE = "QIX_MEMBER_LIST";

struct ListedEntry {
    enum class Kind { File, Directory, Link, Other } kind = Kind::File;
    std::string path;
    std::uint64_t size = 0;
    std::optional<std::uint32_t> crc; // a file's; none when it was not written whole
};

struct MemberList {
    std::vector<ListedEntry> entries;
    bool whole = false; // END said "whole"
};

// nullopt when there is no such file or it is not a member list (a line of another form, no
// END line last): an unpack program that writes none has given no account to prove against.
std::optional<MemberList> read_member_list(const std::string& host_path);

} // namespace convert
