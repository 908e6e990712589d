#include "zipfmt/member_copy.h"

#include "zipfmt/zip_bytes.h"

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace archivers {

namespace {

constexpr std::uint32_t LOCAL_SIG = 0x04034b50;
constexpr std::uint32_t DESCRIPTOR_SIG = 0x08074b50;
constexpr std::size_t LOCAL_SIZE = 30;
constexpr std::uint64_t MARK = 0xFFFFFFFF;

class Files {
  public:
    Files(const std::string& from, const std::string& to)
        : in_(::open(from.c_str(), O_RDONLY | O_CLOEXEC)),
          out_(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600)), to_(to) {}
    ~Files() {
        if (in_ >= 0) ::close(in_);
        if (out_ >= 0 && ::close(out_) != 0) whole_ = false;
        if (out_ >= 0 && !whole_) ::unlink(to_.c_str());
    }
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;

    bool open() const { return in_ >= 0 && out_ >= 0; }
    bool read(std::uint64_t at, std::size_t n, char* into) const {
        return zipfmt::read_exactly(in_, at, n, into);
    }
    bool write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t put = ::write(out_, bytes.data(), bytes.size());
            if (put <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(put));
        }
        return true;
    }
    bool copy(std::uint64_t at, std::uint64_t n) {
        std::string buf(256 * 1024, '\0');
        while (n > 0) {
            const std::size_t piece =
                static_cast<std::size_t>(std::min<std::uint64_t>(n, buf.size()));
            if (!read(at, piece, buf.data()) || !write({buf.data(), piece})) return false;
            at += piece;
            n -= piece;
        }
        return true;
    }
    void done() { whole_ = true; }

  private:
    int in_;
    int out_;
    std::string to_;
    bool whole_ = false;
};

bool has_zip64_field(std::string_view extra) {
    for (std::size_t at = 0; at + 4 <= extra.size();) {
        if (zipfmt::load_le16(extra.data() + at) == 1) return true;
        at += 4 + static_cast<std::size_t>(zipfmt::load_le16(extra.data() + at + 2));
    }
    return false;
}

// The data descriptor's length after the data: its signature is optional, and its sizes are
// 8 bytes wide for a Zip64 member.
std::uint64_t descriptor_length(const Files& f, std::uint64_t at, bool zip64) {
    char sig[4];
    const bool signed_ = f.read(at, 4, sig) && zipfmt::load_le32(sig) == DESCRIPTOR_SIG;
    return (signed_ ? 4 : 0) + 4 + (zip64 ? 16 : 8);
}

} // namespace

bool copy_member(const std::string& archive, const Member& m, const std::string& plain_name,
                 const std::string& to) {
    Files f(archive, to);
    if (!f.open()) return false;
    char local[LOCAL_SIZE];
    if (!f.read(m.header_offset, LOCAL_SIZE, local) || zipfmt::load_le32(local) != LOCAL_SIG)
        return false;
    const std::size_t name_len = static_cast<std::size_t>(zipfmt::load_le16(local + 26));
    const std::size_t extra_len = static_cast<std::size_t>(zipfmt::load_le16(local + 28));
    std::string extra(extra_len, '\0');
    const std::uint64_t extra_at = m.header_offset + LOCAL_SIZE + name_len;
    if (!f.read(extra_at, extra_len, extra.data())) return false;
    const std::uint64_t data_at = extra_at + extra_len;
    const bool zip64 = has_zip64_field(extra) || m.size >= MARK || m.packed >= MARK;
    std::uint64_t data_len = m.packed;
    if (m.flags & 0x0008) data_len += descriptor_length(f, data_at + m.packed, zip64);

    std::string head(local, LOCAL_SIZE);
    head.replace(26, 2,
                 std::string{static_cast<char>(plain_name.size() & 0xFF),
                             static_cast<char>(plain_name.size() >> 8)});
    head += plain_name + extra;
    if (!f.write(head) || !f.copy(data_at, data_len)) return false;

    const std::uint64_t central_at = head.size() + data_len;
    std::string wide; // the Zip64 field of the central entry
    if (m.size >= MARK) zipfmt::put_le(wide, m.size, 8);
    if (m.packed >= MARK) zipfmt::put_le(wide, m.packed, 8);
    std::string central;
    zipfmt::put_le(central, 0x02014b50, 4);
    zipfmt::put_le(central, m.made_by, 2);
    central.append(local + 4, 10); // version needed, flags, method, time, date
    zipfmt::put_le(central, m.crc, 4);
    zipfmt::put_le(central, std::min(m.packed, MARK), 4);
    zipfmt::put_le(central, std::min(m.size, MARK), 4);
    zipfmt::put_le(central, plain_name.size(), 2);
    zipfmt::put_le(central, wide.empty() ? 0 : wide.size() + 4, 2);
    zipfmt::put_le(central, 0, 6); // comment length, disk, internal attributes
    zipfmt::put_le(central, m.external_attr, 4);
    zipfmt::put_le(central, 0, 4); // the local header is first
    central += plain_name;
    if (!wide.empty()) {
        zipfmt::put_le(central, 1, 2);
        zipfmt::put_le(central, wide.size(), 2);
        central += wide;
    }
    std::string end;
    if (central_at >= MARK) {
        zipfmt::put_le(end, 0x06064b50, 4);
        zipfmt::put_le(end, 44, 8);
        zipfmt::put_le(end, 45, 2);
        zipfmt::put_le(end, 45, 2);
        zipfmt::put_le(end, 0, 8);
        zipfmt::put_le(end, 1, 8);
        zipfmt::put_le(end, 1, 8);
        zipfmt::put_le(end, central.size(), 8);
        zipfmt::put_le(end, central_at, 8);
        zipfmt::put_le(end, 0x07064b50, 4);
        zipfmt::put_le(end, 0, 4);
        zipfmt::put_le(end, central_at + central.size(), 8);
        zipfmt::put_le(end, 1, 4);
    }
    zipfmt::put_le(end, 0x06054b50, 4);
    zipfmt::put_le(end, 0, 4);
    zipfmt::put_le(end, 1, 2);
    zipfmt::put_le(end, 1, 2);
    zipfmt::put_le(end, central.size(), 4);
    zipfmt::put_le(end, std::min(central_at, MARK), 4);
    zipfmt::put_le(end, 0, 2);
    if (!f.write(central + end)) return false;
    f.done();
    return true;
}

} // namespace archivers
