// The members of an archive in any format the general archive library reads (tar in every
// compression, 7z, rar, cab, iso9660, cpio, lha), read header by header without extracting.
#pragma once

#include "archivers/common/unpack_program.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct archive;

namespace archivers {

using ArchiveReader = std::unique_ptr<struct archive, int (*)(struct archive*)>;

// A reader of every format and compression, opened on the file; names come as UTF-8, those
// of LZH headers read as the code page 437 of the DOS archivers. nullptr when it cannot open.
ArchiveReader open_reader(const std::string& archive);

std::optional<std::vector<MemberInfo>> libarchive_members(const std::string& archive);

} // namespace archivers
