#include "archivers/common/libarchive_members.h"

#include <archive.h>
#include <archive_entry.h>
#include <clocale>

namespace archivers {

ArchiveReader open_reader(const std::string& archive) {
    // The library converts names through the wide characters of the locale.
    std::setlocale(LC_CTYPE, "C.UTF-8");
    ArchiveReader a(archive_read_new(), archive_read_free);
    archive_read_support_format_all(a.get());
    archive_read_support_filter_all(a.get());
    archive_read_set_options(a.get(), "lha:hdrcharset=CP437");
    if (archive_read_open_filename(a.get(), archive.c_str(), 65536) != ARCHIVE_OK) a.reset();
    return a;
}

std::optional<std::vector<MemberInfo>> libarchive_members(const std::string& archive) {
    const ArchiveReader a = open_reader(archive);
    if (!a) return std::nullopt;
    std::vector<MemberInfo> out;
    archive_entry* entry = nullptr;
    int rc = ARCHIVE_OK;
    while ((rc = archive_read_next_header(a.get(), &entry)) == ARCHIVE_OK || rc == ARCHIVE_WARN) {
        const char* name = archive_entry_pathname(entry);
        const bool link =
            archive_entry_filetype(entry) == AE_IFLNK || archive_entry_hardlink(entry);
        out.push_back({name ? name : "", link});
        if (archive_read_data_skip(a.get()) < ARCHIVE_WARN) return std::nullopt;
    }
    if (rc != ARCHIVE_EOF) return std::nullopt;
    return out;
}

} // namespace archivers
