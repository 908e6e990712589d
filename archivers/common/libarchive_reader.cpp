#include "archivers/common/libarchive_reader.h"

#include <archive.h>
#include <clocale>

namespace archivers {

ArchiveReader open_reader(const std::string& archive) {
    // The library converts names through the wide characters of the locale.
    std::setlocale(LC_CTYPE, "C.UTF-8");
    ArchiveReader a(archive_read_new(), archive_read_free);
    archive_read_support_format_all(a.get());
    archive_read_support_filter_all(a.get());
    // An LZH header's name comes byte for byte (Latin-1 maps each byte to one character),
    // so that the unpackers read it in the user's code page as LHA does.
    archive_read_set_options(a.get(), "lha:hdrcharset=ISO-8859-1");
    if (archive_read_open_filename(a.get(), archive.c_str(), 65536) != ARCHIVE_OK) a.reset();
    return a;
}

} // namespace archivers
