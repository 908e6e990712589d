// The general archive library's reader (tar in every compression, 7z, rar, cab, iso9660, cpio,
// lha), opened on a file.
#pragma once

#include <memory>
#include <string>

struct archive;

namespace archivers {

using ArchiveReader = std::unique_ptr<struct archive, int (*)(struct archive*)>;

// A reader of every format and compression, opened on the file; names come as UTF-8, those
// of LZH headers read as the code page 437 of the DOS archivers. nullptr when it cannot open.
ArchiveReader open_reader(const std::string& archive);

} // namespace archivers
