#include "archivers/lha/read.h"

#include "archivers/lha/crc16.h"
#include "archivers/lha/stored_names.h"
#include "zipfmt/crc32.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <lhasa.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace lha {

namespace {

// The archive file with the count of bytes the library has taken from it.
struct Source {
    std::FILE* file = nullptr;
    std::uint64_t at = 0;
};

int source_read(void* handle, void* buf, std::size_t size) {
    auto* s = static_cast<Source*>(handle);
    const std::size_t n = std::fread(buf, 1, size, s->file);
    s->at += n;
    if (n == 0 && std::ferror(s->file)) return -1;
    return static_cast<int>(n);
}

int source_skip(void* handle, std::size_t size) {
    auto* s = static_cast<Source*>(handle);
    if (fseeko(s->file, static_cast<off_t>(size), SEEK_CUR) != 0) return 0;
    s->at += size;
    return 1;
}

const LHAInputStreamType SOURCE{source_read, source_skip, nullptr};

// After the last member: nothing, the end mark (a zero byte) and whatever follows it, or the
// padding that transfers added (zeros and ^Z).
bool ends_there(std::FILE* file, std::uint64_t at) {
    if (fseeko(file, static_cast<off_t>(at), SEEK_SET) != 0) return false;
    int c = std::fgetc(file);
    if (c == EOF) {
        std::fseek(file, 0, SEEK_END);
        return static_cast<std::uint64_t>(ftello(file)) == at;
    }
    if (c == 0) return true;
    while (c == 0x1A || c == 0) c = std::fgetc(file);
    return c == EOF;
}

archivers::Entry entry_of(const LHAFileHeader& h) {
    using Kind = archivers::Entry::Kind;
    archivers::Entry e;
    const RawHeader raw{h.raw_data, h.raw_data_len, h.header_level};
    const Utf16Names utf16 = utf16_names(raw);
    e.name = utf16.directory.value_or(h.path ? h.path : "") +
             utf16.file.value_or(h.filename ? h.filename : "");
    if (std::strcmp(h.compress_method, LHA_COMPRESS_TYPE_DIR) != 0) {
        e.kind = Kind::file;
    } else if (h.symlink_target) {
        e.kind = Kind::link;
        e.target = h.symlink_target;
    } else {
        e.kind = Kind::directory;
    }
    e.climbs = names_climb(raw);
    // A file's permissions and time are set as it is written.
    if (e.kind == Kind::directory) {
        if (LHA_FILE_HAVE_EXTRA(&h, LHA_FILE_UNIX_PERMS)) e.mode = h.unix_perms & 0777;
        if (h.timestamp != 0) e.mtime = h.timestamp;
    }
    return e;
}

// Decodes the member's data into put(bytes, count); whole when its length and CRC-16 are
// those the header gives.
template <typename Put> bool decode(LHAReader* reader, const LHAFileHeader& h, Put put) {
    std::uint16_t crc = 0;
    std::size_t length = 0;
    unsigned char buf[65536];
    for (std::size_t n; (n = lha_reader_read(reader, buf, sizeof buf)) > 0;) {
        crc = crc16_update(crc, buf, n);
        length += n;
        if (length > h.length || !put(buf, n)) return false;
    }
    return length == h.length && crc == h.crc;
}

// A member too large to be held: written as it is decoded, the CRC-32 of the bytes counted as
// they go.
bool write_member(LHAReader* reader, const LHAFileHeader& h, unsigned mode,
                  std::optional<std::time_t> mtime, archivers::Entry& e, const std::string& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) return false;
    std::uint32_t crc32 = 0;
    const bool ok = decode(reader, h, [&](const unsigned char* buf, std::size_t n) {
        crc32 = zipfmt::crc32_update(crc32, {reinterpret_cast<const char*>(buf), n});
        for (std::size_t done = 0; done < n;) {
            const ssize_t w = ::write(fd, buf + done, n - done);
            if (w <= 0) return false;
            done += static_cast<std::size_t>(w);
        }
        return true;
    });
    if (ok && mtime) {
        const timespec times[2] = {{*mtime, 0}, {*mtime, 0}};
        ::futimens(fd, times);
    }
    if (ok) {
        e.crc = crc32;
        e.size = h.length;
    }
    return ::close(fd) == 0 && ok;
}

// The member's data with its permissions (the stored ones, else `fresh`, those of a file made
// here) and time, whole when its length and CRC-16 are those the header gives; a small one is
// held and handed over for writing. The archive's owner numbers are not applied: the files are
// this user's.
void give_member(LHAReader* reader, LHAFileHeader& h, unsigned fresh, archivers::Entry e,
                 archivers::EntrySink& out) {
    const unsigned mode =
        LHA_FILE_HAVE_EXTRA(&h, LHA_FILE_UNIX_PERMS) ? archivers::file_mode(h.unix_perms) : fresh;
    const std::optional<std::time_t> mtime =
        h.timestamp != 0 ? std::optional<std::time_t>(h.timestamp) : std::nullopt;
    std::string file = out.data_file();
    if (h.os_type == LHA_OS_TYPE_MACOS) {
        // MacLHA's MacBinary header is taken off by the library as it extracts, and the
        // CRC-16 is of the data with it: the library checks that itself.
        h.extra_flags &= ~static_cast<unsigned>(LHA_FILE_UNIX_UID_GID);
        h.unix_perms = mode;
        h.extra_flags |= LHA_FILE_UNIX_PERMS;
        e.whole = lha_reader_extract(reader, file.data(), nullptr, nullptr) != 0;
    } else if (h.length <= archivers::SMALL_FILE) {
        std::string data;
        data.reserve(h.length);
        if (decode(reader, h, [&](const unsigned char* buf, std::size_t n) {
                data.append(reinterpret_cast<const char*>(buf), n);
                return true;
            }))
            return out.add_file(e, std::move(data), mode, mtime);
    } else {
        e.whole = write_member(reader, h, mode, mtime, e, file);
    }
    out.add(e);
}

} // namespace

archivers::Ending read(const std::string& archive, archivers::EntrySink& out) {
    Source source;
    source.file = std::fopen(archive.c_str(), "rb");
    if (!source.file) return {false, false, ""};
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> closing(source.file, std::fclose);
    const std::unique_ptr<LHAInputStream, void (*)(LHAInputStream*)> stream(
        lha_input_stream_new(&SOURCE, &source), lha_input_stream_free);
    const std::unique_ptr<LHAReader, void (*)(LHAReader*)> reader(lha_reader_new(stream.get()),
                                                                  lha_reader_free);
    if (!stream || !reader) return {false, false, ""};
    lha_reader_set_dir_policy(reader.get(), LHA_READER_DIR_PLAIN);
    // The reading runs in a process of its own: the files are made with exactly their modes.
    const unsigned fresh = archivers::file_mode(std::nullopt);
    ::umask(0);
    std::uint64_t end = 0;
    bool any = false;
    while (LHAFileHeader* h = lha_reader_next_file(reader.get())) {
        any = true;
        // The header has been read whole: the member's data follows it.
        end = source.at + h->compressed_length;
        archivers::Entry e = entry_of(*h);
        if (e.kind == archivers::Entry::Kind::file)
            give_member(reader.get(), *h, fresh, std::move(e), out);
        else
            out.add(e);
    }
    if (!any) return {false, false, ""};
    if (ends_there(source.file, end)) return {};
    return {true, false, "a header or a member's data cannot be read"};
}

} // namespace lha
