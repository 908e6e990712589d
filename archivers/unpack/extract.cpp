/*
 * Unpacks an archive member by member under a target directory, printing a line for each. The loop
 * in extract() checks the stored name with member_path and hands the entry to extract_entry, which
 * copies a hard link's source, makes a directory, or streams a plain file through write_data and
 * then sets its time. A member that fails or is left out turns the final status to UNPACK_FAILED,
 * but the loop goes on to the next one.
 */
#include "archivers/unpack/extract.h"

#include "archivers/common/libarchive_members.h"
#include "archivers/common/member_guard.h"
#include "archivers/common/unpack_program.h"

#include <archive.h>
#include <archive_entry.h>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace unpack {

namespace {

bool write_data(struct archive* a, const fs::path& file, la_int64_t size) {
    // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link, so data is
    // not written through it.
    const int fd =
        ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = true;
    const void* block = nullptr;
    std::size_t length = 0;
    la_int64_t offset = 0;
    int rc = ARCHIVE_OK;
    while (ok && (rc = archive_read_data_block(a, &block, &length, &offset)) == ARCHIVE_OK) {
        // Sparse members come as blocks at offsets; the gaps read as zeros.
        const auto* p = static_cast<const char*>(block);
        while (ok && length > 0) {
            // pwrite may take fewer bytes than asked, so pointer, length and offset move on by n
            // until the block is used up.
            const ssize_t n = ::pwrite(fd, p, length, offset);
            ok = n > 0;
            if (!ok) break;
            p += n;
            length -= static_cast<std::size_t>(n);
            offset += n;
        }
    }
    // Only ARCHIVE_EOF counts as a full read. ftruncate then gives a trailing gap its length: with
    // size 10000 and data ending at 4096, the last 5904 bytes read as zeros.
    ok = ok && rc == ARCHIVE_EOF && ::ftruncate(fd, size) == 0;
    // close comes first in the test so that the descriptor is released after a failure too.
    return ::close(fd) == 0 && ok;
}

void set_time(const fs::path& file, archive_entry* entry) {
    if (!archive_entry_mtime_is_set(entry)) return;
    const timespec times[2] = {{archive_entry_mtime(entry), 0}, {archive_entry_mtime(entry), 0}};
    ::utimensat(AT_FDCWD, file.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

enum class Result { written, left_out, failed };

Result extract_entry(struct archive* a, archive_entry* entry, const fs::path& directory,
                     const std::string& rel) {
    const fs::path target = directory / rel;
    std::error_code ec;
    // A file may be listed before its directory, or without one, so the parents are made here.
    fs::create_directories(target.parent_path(), ec);
    if (ec) return Result::failed;
    // Tested ahead of the file type, because a link's content comes from the member it names,
    // which must already have been extracted.
    if (const char* hard = archive_entry_hardlink(entry)) {
        const auto from = archivers::member_path(hard);
        return from && fs::copy_file(directory / *from, target,
                                     fs::copy_options::overwrite_existing, ec)
                   ? Result::written
                   : Result::failed;
    }
    switch (archive_entry_filetype(entry)) {
    case AE_IFDIR:
        // create_directory returns false for a directory that already exists, hence the
        // is_directory test before it.
        return fs::is_directory(target, ec) || fs::create_directory(target, ec) ? Result::written
                                                                                : Result::failed;
    case AE_IFREG:
        if (!write_data(a, target, archive_entry_size(entry))) return Result::failed;
        set_time(target, entry);
        return Result::written;
    default:
        return Result::left_out;
    }
}

} // namespace

int extract(const std::string& archive, const std::string& directory) {
    const archivers::ArchiveReader a = archivers::open_reader(archive);
    if (!a) return archivers::UNPACK_FAILED;
    int status = 0;
    archive_entry* entry = nullptr;
    int rc = ARCHIVE_OK;
    while ((rc = archive_read_next_header(a.get(), &entry)) == ARCHIVE_OK || rc == ARCHIVE_WARN) {
        const char* raw = archive_entry_pathname(entry);
        const std::string name = raw ? raw : "";
        const auto rel = archivers::member_path(name);
        const Result result = rel ? extract_entry(a.get(), entry, directory, *rel) : Result::failed;
        if (result == Result::written) {
            std::printf(" %s\n", rel->c_str());
            continue;
        }
        std::printf("UNPACK: %s %s\n", archivers::dos_showable(name).c_str(),
                    result == Result::left_out ? "is not a plain file: left out"
                                               : "could not be extracted");
        status = archivers::UNPACK_FAILED;
    }
    if (rc != ARCHIVE_EOF) {
        std::printf("UNPACK: %s\n", archive_error_string(a.get()) ? archive_error_string(a.get())
                                                                  : "the archive is damaged");
        status = archivers::UNPACK_FAILED;
    }
    return status;
}

} // namespace unpack
