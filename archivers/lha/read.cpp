#include "archivers/lha/read.h"

#include "archivers/lha/stored_names.h"

#include <cstdio>
#include <cstring>
#include <lhasa.h>
#include <memory>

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
    // The library sets a file's permissions and time as it writes it.
    if (e.kind == Kind::directory) {
        if (LHA_FILE_HAVE_EXTRA(&h, LHA_FILE_UNIX_PERMS)) e.mode = h.unix_perms & 0777;
        if (h.timestamp != 0) e.mtime = h.timestamp;
    }
    return e;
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
    std::uint64_t end = 0;
    bool any = false;
    while (LHAFileHeader* h = lha_reader_next_file(reader.get())) {
        any = true;
        // The header has been read whole: the member's data follows it.
        end = source.at + h->compressed_length;
        archivers::Entry e = entry_of(*h);
        if (e.kind == archivers::Entry::Kind::file) {
            // The files are this user's; the archive's owner numbers are not applied, and
            // the library writes the permissions it is given.
            h->extra_flags &= ~static_cast<unsigned>(LHA_FILE_UNIX_UID_GID);
            const bool stored = LHA_FILE_HAVE_EXTRA(h, LHA_FILE_UNIX_PERMS);
            h->unix_perms = archivers::file_mode(stored ? std::optional<unsigned>(h->unix_perms)
                                                        : std::nullopt);
            h->extra_flags |= LHA_FILE_UNIX_PERMS;
            std::string file = out.data_file();
            e.whole = lha_reader_extract(reader.get(), file.data(), nullptr, nullptr) != 0;
        }
        out.add(e);
    }
    if (!any) return {false, false, ""};
    if (ends_there(source.file, end)) return {};
    return {true, false, "a header or a member's data cannot be read"};
}

} // namespace lha
