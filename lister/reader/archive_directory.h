// Reading a ZIP archive's members from its local headers, without a screen. The lister
// shows them; anything else that wants to know what an archive holds can call it too:
//
//     lister::ArchiveDirectory dir;
//     switch (lister::read_directory(fs, "NEW.ZIP", dir)) {
//     case lister::ReadEnd::CannotOpen: // fs.error() holds the DOS error number
//     case lister::ReadEnd::NoHeader:   // not a ZIP archive, or one without members
//     case lister::ReadEnd::Listed:     // dir.members (from 1), dir.total, dir.kind
//     }
//
// The name is a DOS name, relative to the current directory. The archive is read in one
// buffered forward pass (a large member is skipped by seeking), no member data is read, and
// the file is closed again before the call returns. Plain archives, the two DOS
// self-extracting stubs and ZIP2EXE's programs are recognised; members written streamed or
// with Zip64 sizes are sized from their Zip64 field or the central directory.
#pragma once

#include "common/fixed_text.h"
#include "dos/file_system.h"
#include "lister/reader/member_table.h"

#include <cstdint>
#include <string_view>

namespace lister {

enum class ReadEnd { Listed, CannotOpen, NoHeader };

struct ArchiveDirectory {
    MemberTable members;
    std::uint64_t total = 0; // the sum of the unpacked sizes
    qix::FixedText<15> kind; // "a ZIP File", "an SFX File" or "an SFX JR File"
};

// Empties `into` first; with NoHeader or CannotOpen it stays empty.
ReadEnd read_directory(dos::FileSystem& fs, std::string_view archive, ArchiveDirectory& into);

} // namespace lister
