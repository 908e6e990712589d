// One entry of the directory list, and the find record it is copied from byte for byte.
#pragma once

#include "common/fixed_text.h"
#include "dos/file_system.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace browser {

// FIND_REC: the 43-byte DOS find record the search routines fill, then the browser's kind
// (offset 43) and tag (offset 52).
struct FindRec {
    dos::FindRecord found;
    qix::FixedText<9> kind;
    qix::FixedText<1> tag;
};
static_assert(sizeof(FindRec) == 53, "the find record and the browser's ten bytes, unpadded");

inline constexpr std::string_view PARENT_KIND = " (Parent)";
inline constexpr std::string_view SUBDIR_KIND = "(Sub-dir)";

// DIR_ENTRY: the record's fields in its order. The listed name of a directory is cut at 10
// characters (\ABCDEFGH.IJK is listed as \ABCDEFGH.), so the whole name stays beside it for
// the commands that act on the directory.
struct DirEntry {
    std::array<std::uint8_t, 21> search{}; // the search state, carried along unused
    std::uint8_t attr = 0;
    std::uint16_t time = 0;
    std::uint16_t date = 0;
    std::uint32_t size = 0;   // as the record holds it: at most 4 GiB - 1
    std::uint64_t length = 0; // the whole size, for the list, its order and its totals
    qix::FixedText<10> name;  // files: before the first dot; directories: "\" and the name
    qix::FixedText<3> ext;    // files only
    qix::FixedText<9> kind;   // PARENT_KIND, SUBDIR_KIND, or blank for a file
    qix::FixedText<1> tag;    // the check mark when tagged
    qix::FixedText<12> whole; // the whole name as found (ABCDEFGH.IJK, .., README)

    bool is_dir() const { return !kind.blank(); }
    bool is_parent() const { return kind == PARENT_KIND; }
    bool tagged() const { return !tag.blank(); }
};

using DirList = std::vector<DirEntry>;

// The list record from the find record: bytes 0-29 as they stand, the 13-character name
// spanning name and extension, then kind and tag; name and extension then set apart.
DirEntry entry_from(const FindRec& rec);

// A file's name as the commands use it: the trimmed name, a dot and the extension (README.
// for a file without one), relative to the current directory.
std::string file_name(const DirEntry& e);

// The path of a file or directory entry inside the directory `dir` ("C:\WORK" or "C:\"),
// with the directory's whole name.
std::string entry_path(std::string_view dir, const DirEntry& e);

} // namespace browser
