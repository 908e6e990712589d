#include "archivers/unpack/extract.h"

#include "archivers/common/libarchive_reader.h"
#include "zipfmt/crc32.h"

#include <algorithm>
#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace unpack {

namespace {

// The data, made with its permissions (the reading's umask is 0) and given its time through
// the open file. The CRC-32 of the bytes is counted as they go, unless the member is sparse:
// then the delivery reads the file, gaps and all.
bool write_data(struct archive* a, archive_entry* entry, const std::string& file, unsigned mode,
                archivers::Entry& e) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) return false;
    bool ok = true;
    const void* block = nullptr;
    std::size_t length = 0;
    la_int64_t offset = 0;
    la_int64_t end = 0;
    int rc = ARCHIVE_OK;
    std::uint32_t crc = 0;
    bool dense = true;
    while (ok && (rc = archive_read_data_block(a, &block, &length, &offset)) == ARCHIVE_OK) {
        // Sparse members come as blocks at offsets; the gaps read as zeros.
        const auto* p = static_cast<const char*>(block);
        dense = dense && offset == end;
        if (dense) crc = zipfmt::crc32_update(crc, {p, length});
        while (ok && length > 0) {
            const ssize_t n = ::pwrite(fd, p, length, offset);
            ok = n > 0;
            if (!ok) break;
            p += n;
            length -= static_cast<std::size_t>(n);
            offset += n;
        }
        end = std::max(end, offset);
    }
    // A sparse member may end in a gap.
    const la_int64_t size = archive_entry_size(entry);
    ok = ok && rc == ARCHIVE_EOF && (end == size || ::ftruncate(fd, size) == 0);
    if (ok && archive_entry_mtime_is_set(entry)) {
        const timespec times[2] = {{archive_entry_mtime(entry), 0},
                                   {archive_entry_mtime(entry), 0}};
        ::futimens(fd, times);
    }
    if (ok && dense && end == size) {
        e.crc = crc;
        e.size = static_cast<std::uint64_t>(size);
    }
    return ::close(fd) == 0 && ok;
}

// A small member's data held whole, sparse members' gaps as zeros; nullopt when it cannot be
// read to its stored size.
std::optional<std::string> held_data(struct archive* a, archive_entry* entry) {
    std::string data(static_cast<std::size_t>(archive_entry_size(entry)), '\0');
    std::size_t at = 0;
    for (la_ssize_t n; at < data.size(); at += static_cast<std::size_t>(n))
        if ((n = archive_read_data(a, data.data() + at, data.size() - at)) <= 0)
            return std::nullopt;
    char more = 0;
    if (archive_read_data(a, &more, 1) != 0) return std::nullopt;
    return data;
}

// The bytes of a name the library read as Latin-1: each character below 256 is one byte. A
// name with a character above (an LZH header that stores its name in UTF-16) is kept as the
// UTF-8 the library made of it.
std::string stored_bytes(const std::string& latin1) {
    std::string bytes;
    for (std::size_t i = 0; i < latin1.size(); ++i) {
        const auto c = static_cast<unsigned char>(latin1[i]);
        if (c < 0x80) {
            bytes += latin1[i];
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < latin1.size()) {
            bytes += static_cast<char>(((c & 0x03) << 6) | (latin1[++i] & 0x3F));
        } else {
            return latin1;
        }
    }
    return bytes;
}

archivers::Entry entry_of(archive* a, archive_entry* entry) {
    using Kind = archivers::Entry::Kind;
    archivers::Entry e;
    const char* name = archive_entry_pathname(entry);
    e.name = name ? name : "";
    if (archive_format(a) == ARCHIVE_FORMAT_LHA) e.name = stored_bytes(e.name);
    if (const auto perm = archive_entry_perm(entry)) e.mode = static_cast<unsigned>(perm);
    if (archive_entry_mtime_is_set(entry)) e.mtime = archive_entry_mtime(entry);
    // A hard link that brings the data with it (cpio stores the data with the last name of a
    // file) is that file; one without names a file already given.
    const char* hard = archive_entry_hardlink(entry);
    if (hard && archive_entry_size(entry) == 0) {
        e.kind = Kind::link;
        e.target = hard;
        return e;
    }
    switch (archive_entry_filetype(entry)) {
    // The ar reader leaves the type of its members unset; they are plain files.
    case 0:
    case AE_IFREG:
        e.kind = Kind::file;
        break;
    case AE_IFDIR:
        e.kind = Kind::directory;
        break;
    case AE_IFLNK:
        e.kind = Kind::link;
        e.target = archive_entry_symlink(entry) ? archive_entry_symlink(entry) : "";
        break;
    default:
        e.kind = Kind::other;
        break;
    }
    return e;
}

} // namespace

archivers::Ending read(const std::string& archive, archivers::EntrySink& out) {
    const archivers::ArchiveReader a = archivers::open_reader(archive);
    if (!a) return {false, false, ""};
    // The reading runs in a process of its own: the files are made with exactly their modes.
    const unsigned fresh = archivers::file_mode(std::nullopt);
    ::umask(0);
    bool any = false;
    archive_entry* entry = nullptr;
    int rc = ARCHIVE_OK;
    while ((rc = archive_read_next_header(a.get(), &entry)) == ARCHIVE_OK || rc == ARCHIVE_WARN) {
        any = true;
        archivers::Entry e = entry_of(a.get(), entry);
        const unsigned mode = e.mode ? archivers::file_mode(e.mode) : fresh;
        const bool small =
            archive_entry_size_is_set(entry) && archive_entry_size(entry) >= 0 &&
            static_cast<std::uint64_t>(archive_entry_size(entry)) <= archivers::SMALL_FILE;
        if (e.kind == archivers::Entry::Kind::file && small) {
            if (auto data = held_data(a.get(), entry)) {
                out.add_file(e, std::move(*data), mode, e.mtime);
                continue;
            }
        } else if (e.kind == archivers::Entry::Kind::file) {
            e.whole = write_data(a.get(), entry, out.data_file(), mode, e);
        }
        out.add(e);
    }
    if (rc == ARCHIVE_EOF) return {};
    const char* why = archive_error_string(a.get());
    return {any, false, why ? why : "the archive is damaged"};
}

} // namespace unpack
