#include "zipfmt/member_copy.h"

#include "zipfmt/zip_records.h"

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace zipfmt {

namespace {

namespace sig = zipfmt::sig;
constexpr std::size_t LOCAL_SIZE = zipfmt::LocalHeader::SIZE;
constexpr std::uint64_t MARK = zipfmt::ZIP64_MARK;
constexpr std::uint64_t COUNT_MARK = 0xFFFF;
// Data up to this size is read with its header and written with the others in one buffer;
// larger data goes from file to file in the kernel.
constexpr std::size_t BUFFERED = 256 * 1024;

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
    // Members lie one after another, so most reads are served from one window read ahead.
    bool read(std::uint64_t at, std::size_t n, char* into) {
        if (n > WINDOW) return zipfmt::read_exactly(in_, at, n, into);
        if (at < window_at_ || at + n > window_at_ + window_.size()) fill_window(at);
        if (at + n > window_at_ + window_.size()) return false;
        std::copy_n(window_.data() + (at - window_at_), n, into);
        return true;
    }
    // Bytes for the copy, after all written so far.
    std::string& buffer() { return pending_; }
    std::uint64_t written() const { return flushed_ + pending_.size(); }
    bool write_if_full() { return pending_.size() < BUFFERED || flush(); }
    bool flush() {
        std::string_view bytes = pending_;
        while (!bytes.empty()) {
            const ssize_t put = ::write(out_, bytes.data(), bytes.size());
            if (put <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(put));
        }
        flushed_ += pending_.size();
        pending_.clear();
        return true;
    }
    // n bytes from `at` in the archive, after all written so far.
    bool copy(std::uint64_t at, std::uint64_t n) {
        if (n <= BUFFERED) {
            const std::size_t had = pending_.size();
            pending_.resize(had + static_cast<std::size_t>(n));
            return read(at, static_cast<std::size_t>(n), pending_.data() + had) && write_if_full();
        }
        if (!flush()) return false;
        auto from = static_cast<off_t>(at);
        while (n > 0) {
            const ssize_t put = ::copy_file_range(in_, &from, out_, nullptr, n, 0);
            if (put <= 0) return copy_by_reads(static_cast<std::uint64_t>(from), n);
            n -= static_cast<std::uint64_t>(put);
            flushed_ += static_cast<std::uint64_t>(put);
        }
        return true;
    }
    void done() { whole_ = true; }

  private:
    static constexpr std::size_t WINDOW = 1024 * 1024;

    // As much of the archive from `at` as the window holds, or as there is.
    void fill_window(std::uint64_t at) {
        window_.resize(WINDOW);
        std::size_t got = 0;
        while (got < WINDOW) {
            const ssize_t n =
                ::pread(in_, window_.data() + got, WINDOW - got, static_cast<off_t>(at + got));
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        window_.resize(got);
        window_at_ = at;
    }

    // Where the kernel copies nothing (another file system type, an old kernel).
    bool copy_by_reads(std::uint64_t at, std::uint64_t n) {
        while (n > 0) {
            const std::size_t piece =
                static_cast<std::size_t>(std::min<std::uint64_t>(n, BUFFERED));
            pending_.resize(piece);
            if (!read(at, piece, pending_.data()) || !flush()) return false;
            at += piece;
            n -= piece;
        }
        return true;
    }

    int in_;
    int out_;
    std::string to_;
    std::string pending_;
    std::string window_;
    std::uint64_t window_at_ = 0;
    std::uint64_t flushed_ = 0;
    bool whole_ = false;
};

// The data descriptor's length after the data at `at`, read as the lister reads it; bytes
// past the end of the file read as zeros.
std::uint64_t descriptor_length(Files& f, std::uint64_t at, bool zip64) {
    char after[zipfmt::DESCRIPTOR_LOOK] = {};
    f.read(at, sizeof after, after);
    return zipfmt::descriptor_length({after, sizeof after}, zip64);
}

// The member's local header under its new name and flags, and its data; the fields its
// central entry takes from the local header (version needed, method, time, date) into `fixed`.
bool copy_local(Files& f, const MemberCopy& c, std::string& fixed) {
    const Member& m = *c.member;
    char local[LOCAL_SIZE];
    if (!f.read(m.header_offset, LOCAL_SIZE, local) || zipfmt::load_le32(local) != sig::LOCAL)
        return false;
    const std::size_t name_len = static_cast<std::size_t>(zipfmt::load_le16(local + 26));
    const std::size_t extra_len = static_cast<std::size_t>(zipfmt::load_le16(local + 28));
    std::string extra(extra_len, '\0');
    const std::uint64_t extra_at = m.header_offset + LOCAL_SIZE + name_len;
    if (!f.read(extra_at, extra_len, extra.data())) return false;
    const std::uint64_t data_at = extra_at + extra_len;
    const bool zip64 = zipfmt::zip64_field(extra).has_value() || m.size >= MARK || m.packed >= MARK;
    std::uint64_t data_len = m.packed;
    if (m.flags & 0x0008) data_len += descriptor_length(f, data_at + m.packed, zip64);

    fixed.assign(local + 4, 2);
    zipfmt::put_le(fixed, zipfmt::load_le16(local + 6) | c.set_flags, 2);
    fixed.append(local + 8, 6);
    std::string& out = f.buffer();
    out.append(local, 4);
    out += fixed;
    out.append(local + 14, 12); // CRC and sizes, as the member has them here
    zipfmt::put_le(out, c.name.size(), 2);
    zipfmt::put_le(out, extra_len, 2);
    out += c.name + extra;
    return f.copy(data_at, data_len);
}

void put_central(std::string& central, const MemberCopy& c, const std::string& fixed,
                 std::uint64_t at) {
    const Member& m = *c.member;
    std::string wide; // the Zip64 field
    if (m.size >= MARK) zipfmt::put_le(wide, m.size, 8);
    if (m.packed >= MARK) zipfmt::put_le(wide, m.packed, 8);
    if (at >= MARK) zipfmt::put_le(wide, at, 8);
    zipfmt::put_le(central, sig::CENTRAL, 4);
    zipfmt::put_le(central, c.made_by, 2);
    central += fixed; // version needed, flags, method, time, date
    zipfmt::put_le(central, m.crc, 4);
    zipfmt::put_le(central, std::min(m.packed, MARK), 4);
    zipfmt::put_le(central, std::min(m.size, MARK), 4);
    zipfmt::put_le(central, c.name.size(), 2);
    zipfmt::put_le(central, wide.empty() ? 0 : wide.size() + 4, 2);
    zipfmt::put_le(central, 0, 6); // comment length, disk, internal attributes
    zipfmt::put_le(central, m.external_attr, 4);
    zipfmt::put_le(central, std::min(at, MARK), 4);
    central += c.name;
    if (!wide.empty()) {
        zipfmt::put_le(central, 1, 2);
        zipfmt::put_le(central, wide.size(), 2);
        central += wide;
    }
}

std::string end_records(std::uint64_t count, std::uint64_t central_at, std::uint64_t size,
                        std::string_view comment) {
    std::string end;
    if (central_at >= MARK || size >= MARK || count >= COUNT_MARK) {
        zipfmt::put_le(end, sig::ZIP64_END, 4);
        zipfmt::put_le(end, 44, 8);
        zipfmt::put_le(end, 45, 2);
        zipfmt::put_le(end, 45, 2);
        zipfmt::put_le(end, 0, 8);
        zipfmt::put_le(end, count, 8);
        zipfmt::put_le(end, count, 8);
        zipfmt::put_le(end, size, 8);
        zipfmt::put_le(end, central_at, 8);
        zipfmt::put_le(end, sig::ZIP64_LOCATOR, 4);
        zipfmt::put_le(end, 0, 4);
        zipfmt::put_le(end, central_at + size, 8);
        zipfmt::put_le(end, 1, 4);
    }
    zipfmt::put_le(end, sig::END, 4);
    zipfmt::put_le(end, 0, 4);
    zipfmt::put_le(end, std::min(count, COUNT_MARK), 2);
    zipfmt::put_le(end, std::min(count, COUNT_MARK), 2);
    zipfmt::put_le(end, std::min(size, MARK), 4);
    zipfmt::put_le(end, std::min(central_at, MARK), 4);
    comment = comment.substr(0, 0xFFFF);
    zipfmt::put_le(end, comment.size(), 2);
    end += comment;
    return end;
}

} // namespace

bool copy_members(const std::string& archive, const std::vector<MemberCopy>& members,
                  const std::string& to, std::string_view comment) {
    Files f(archive, to);
    if (!f.open()) return false;
    std::string central, fixed;
    for (const MemberCopy& c : members) {
        const std::uint64_t at = f.written();
        if (!copy_local(f, c, fixed)) return false;
        put_central(central, c, fixed, at);
    }
    const std::uint64_t central_at = f.written();
    f.buffer() += central + end_records(members.size(), central_at, central.size(), comment);
    if (!f.flush()) return false;
    f.done();
    return true;
}

} // namespace zipfmt
