#include "zipfmt/zip_directory.h"

#include "zipfmt/member_name_text.h"
#include "zipfmt/zip_bytes.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace archivers {

namespace {

constexpr std::uint32_t END_SIG = 0x06054b50;
constexpr std::uint32_t CENTRAL_SIG = 0x02014b50;
constexpr std::uint32_t ZIP64_END_SIG = 0x06064b50;
constexpr std::uint32_t ZIP64_LOCATOR_SIG = 0x07064b50;
constexpr std::size_t END_SIZE = 22;
constexpr std::size_t CENTRAL_SIZE = 46;
constexpr std::size_t ZIP64_END_SIZE = 56;
constexpr std::size_t ZIP64_LOCATOR_SIZE = 20;
constexpr std::uint16_t ZIP64_EXTRA = 0x0001;
// The end record's comment is at most 65535 bytes, so the record lies within this much tail.
constexpr std::size_t TAIL_SIZE = END_SIZE + 65535;
// The central directory is read in pieces of this size (or one entry, if larger).
constexpr std::size_t PIECE_SIZE = 256 * 1024;

// The archive's bytes, read at offsets.
class Source {
  public:
    virtual ~Source() = default;
    virtual std::uint64_t size() const = 0;
    // Exactly n bytes at `at` into out; false when they are not all there.
    virtual bool read(std::uint64_t at, std::size_t n, char* out) const = 0;
};

class FileSource : public Source {
  public:
    explicit FileSource(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        struct stat st {};
        if (fd_ >= 0 && ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode))
            size_ = static_cast<std::uint64_t>(st.st_size);
    }
    ~FileSource() override {
        if (fd_ >= 0) ::close(fd_);
    }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;
    std::uint64_t size() const override { return size_; }
    bool read(std::uint64_t at, std::size_t n, char* out) const override {
        return read_exactly(fd_, at, n, out);
    }

  private:
    int fd_;
    std::uint64_t size_ = 0;
};

class MemorySource : public Source {
  public:
    explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
    std::uint64_t size() const override { return bytes_.size(); }
    bool read(std::uint64_t at, std::size_t n, char* out) const override {
        if (at > bytes_.size() || n > bytes_.size() - at) return false;
        std::copy_n(bytes_.data() + at, n, out);
        return true;
    }

  private:
    std::string_view bytes_;
};

// A piece of the archive kept in memory; asking for bytes outside it reads the next piece.
class Window {
  public:
    explicit Window(const Source& src) : src_(src) {}
    // The n bytes at `at`, all before `limit`; nullptr when they are not there.
    const char* get(std::uint64_t at, std::size_t n, std::uint64_t limit) {
        if (at > limit || n > limit - at) return nullptr;
        if (at >= base_ && at - base_ + n <= buf_.size()) return buf_.data() + (at - base_);
        const std::size_t want =
            static_cast<std::size_t>(std::min<std::uint64_t>(std::max(n, PIECE_SIZE), limit - at));
        buf_.resize(want);
        base_ = at;
        if (!src_.read(at, want, buf_.data())) {
            buf_.clear();
            return nullptr;
        }
        return buf_.data();
    }

  private:
    const Source& src_;
    std::uint64_t base_ = 0;
    std::string buf_;
};

struct EndRecord {
    std::uint64_t at = 0; // where the central directory ends: the (Zip64) end record
    std::uint64_t count = 0;
    std::uint64_t cd_size = 0;
    std::string comment;
};

// The last end record in the tail, its comment cut to the bytes that are there.
std::optional<EndRecord> find_end(const Source& src) {
    const std::uint64_t size = src.size();
    if (size < END_SIZE) return std::nullopt;
    const std::size_t tail_len = static_cast<std::size_t>(std::min<std::uint64_t>(size, TAIL_SIZE));
    std::string tail(tail_len, '\0');
    if (!src.read(size - tail_len, tail_len, tail.data())) return std::nullopt;
    for (std::size_t at = tail_len - END_SIZE + 1; at-- > 0;) {
        const char* e = tail.data() + at;
        if (le(e, 4) != END_SIG) continue;
        EndRecord r;
        r.at = size - tail_len + at;
        r.count = le(e + 10, 2);
        r.cd_size = le(e + 12, 4);
        const std::size_t comment_len = static_cast<std::size_t>(le(e + 20, 2));
        r.comment = tail.substr(at + END_SIZE, std::min(comment_len, tail_len - at - END_SIZE));
        return r;
    }
    return std::nullopt;
}

bool zip64_end_at(const Source& src, std::uint64_t at, std::uint64_t locator, char* out) {
    return at + ZIP64_END_SIZE <= locator && src.read(at, ZIP64_END_SIZE, out) &&
           le(out, 4) == ZIP64_END_SIG;
}

// A Zip64 locator before the end record points to the record with the 64-bit counts. It is
// looked for right before the locator first: a self-extracting file whose offsets were not
// adjusted states the wrong place.
bool read_zip64_end(const Source& src, EndRecord& end) {
    if (end.at < ZIP64_LOCATOR_SIZE) return true;
    const std::uint64_t locator = end.at - ZIP64_LOCATOR_SIZE;
    char loc[ZIP64_LOCATOR_SIZE];
    if (!src.read(locator, sizeof loc, loc) || le(loc, 4) != ZIP64_LOCATOR_SIG) return true;
    char rec[ZIP64_END_SIZE];
    std::uint64_t at = locator >= ZIP64_END_SIZE ? locator - ZIP64_END_SIZE : 0;
    if (!zip64_end_at(src, at, locator, rec)) {
        at = le(loc + 8, 8);
        if (!zip64_end_at(src, at, locator, rec)) return false;
    }
    end.at = at;
    end.count = le(rec + 32, 8);
    end.cd_size = le(rec + 40, 8);
    return true;
}

// The 64-bit values of the Zip64 extra field, for each 32-bit field that is all ones.
void apply_zip64_extra(const char* extra, std::size_t len, Member& m, bool size_wide,
                       bool packed_wide, bool offset_wide) {
    for (std::size_t at = 0; at + 4 <= len;) {
        const auto id = static_cast<std::uint16_t>(le(extra + at, 2));
        const std::size_t field_len = static_cast<std::size_t>(le(extra + at + 2, 2));
        const std::size_t data = at + 4;
        if (data + field_len > len) return;
        if (id == ZIP64_EXTRA) {
            std::size_t pos = data;
            const auto take = [&](bool wide, std::uint64_t& value) {
                if (!wide || pos + 8 > data + field_len) return;
                value = le(extra + pos, 8);
                pos += 8;
            };
            take(size_wide, m.size);
            take(packed_wide, m.packed);
            take(offset_wide, m.header_offset);
            return;
        }
        at = data + field_len;
    }
}

std::optional<ZipDirectory> read_directory(const Source& src) {
    auto end = find_end(src);
    if (!end || !read_zip64_end(src, *end)) return std::nullopt;
    // The stated offset is wrong in a self-extracting file whose offsets were not adjusted,
    // so the directory is found from the end record backwards.
    if (end->at < end->cd_size || end->count > end->cd_size / CENTRAL_SIZE) return std::nullopt;
    std::uint64_t at = end->at - end->cd_size;
    ZipDirectory dir;
    dir.comment = std::move(end->comment);
    dir.members.reserve(static_cast<std::size_t>(end->count));
    Window window(src);
    for (std::uint64_t i = 0; i < end->count; ++i) {
        const char* h = window.get(at, CENTRAL_SIZE, end->at);
        if (!h || le(h, 4) != CENTRAL_SIG) return std::nullopt;
        const std::size_t name_len = static_cast<std::size_t>(le(h + 28, 2));
        const std::size_t extra_len = static_cast<std::size_t>(le(h + 30, 2));
        const std::size_t note_len = static_cast<std::size_t>(le(h + 32, 2));
        const std::size_t whole = CENTRAL_SIZE + name_len + extra_len + note_len;
        h = window.get(at, whole, end->at);
        if (!h) return std::nullopt;
        Member m;
        m.made_by = static_cast<std::uint16_t>(le(h + 4, 2));
        m.flags = static_cast<std::uint16_t>(le(h + 8, 2));
        m.method = static_cast<std::uint16_t>(le(h + 10, 2));
        m.time = static_cast<std::uint16_t>(le(h + 12, 2));
        m.date = static_cast<std::uint16_t>(le(h + 14, 2));
        m.crc = static_cast<std::uint32_t>(le(h + 16, 4));
        m.packed = le(h + 20, 4);
        m.size = le(h + 24, 4);
        m.external_attr = static_cast<std::uint32_t>(le(h + 38, 4));
        m.header_offset = le(h + 42, 4);
        const char* name = h + CENTRAL_SIZE;
        m.name.assign(name, name_len);
        m.text_name = dos::member_host_name(m.name, m.flags, {name + name_len, extra_len});
        if (m.text_name == m.name) m.text_name.clear();
        apply_zip64_extra(name + name_len, extra_len, m, m.size == UINT32_MAX,
                          m.packed == UINT32_MAX, m.header_offset == UINT32_MAX);
        m.comment.assign(name + name_len + extra_len, note_len);
        m.order = i;
        m.central_at = at;
        dir.members.push_back(std::move(m));
        at += whole;
    }
    return dir;
}

} // namespace

bool Member::named_here() const {
    return !text_name.empty() ||
           std::any_of(name.begin(), name.end(), [](char c) { return c & 0x80; });
}

int Member::ratio_percent() const {
    if (size == 0 || packed >= size) return 0;
    // Zip64 sizes times 100 do not fit in 64 bits.
    const auto wide = static_cast<unsigned __int128>(packed) * 100 + size / 2;
    return static_cast<int>(100 - static_cast<std::uint64_t>(wide / size));
}

std::string Member::base_name() const {
    const auto slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

std::string Member::extension() const {
    const std::string base = base_name();
    const auto dot = base.find_last_of('.');
    std::string ext = dot == std::string::npos ? "" : base.substr(dot + 1);
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ext;
}

std::optional<ZipDirectory> read_zip_directory(const std::string& host_path) {
    const FileSource file(host_path);
    return read_directory(file);
}

std::optional<ZipDirectory> parse_zip_directory(std::string_view archive) {
    return read_directory(MemorySource(archive));
}

std::string method_name(std::uint16_t method) {
    switch (method) {
    case 0:
        return "Stored";
    case 1:
        return "Shrunk";
    case 6:
        return "Implode";
    case 8:
        return "DeflatN";
    case 9:
        return "Defl64";
    case 12:
        return "BZip2";
    default:
        return "Unknown";
    }
}

std::string dos_date_text(std::uint16_t date) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%02d", (date >> 5) & 15, date & 31,
                  ((date >> 9) + 80) % 100);
    return buf;
}

std::string dos_time_text(std::uint16_t time) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d:%02d", time >> 11, (time >> 5) & 63);
    return buf;
}

} // namespace archivers
