/*
 * Reads the archive's directory, picks members with wants_mark and patches two bytes in each of
 * their records through a descriptor of its own. The central entry goes first, and the local
 * header is tried only when that write succeeded. Nothing is reported back: an archive that cannot
 * be read or opened for writing is left as it is.
 */
#include "zipfmt/utf8_names.h"

#include "dos/host_text.h"
#include "zipfmt/member_name_text.h"
#include "zipfmt/zip_bytes.h"
#include "zipfmt/zip_directory.h"

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace zipfmt {

namespace {

constexpr std::uint16_t UNIX_HOST = 3;

class File {
  public:
    explicit File(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_CLOEXEC)) {}
    ~File() {
        if (fd_ >= 0) ::close(fd_);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    bool open() const { return fd_ >= 0; }

    // Sets the flag in the record at `at` when it starts with `signature` and its name is
    // `name`; the record's flags are at `flags_at`, its name at `name_at`.
    bool mark(std::uint64_t at, std::string_view signature, std::size_t flags_at,
              std::size_t name_at, const std::string& name) {
        // One read spans the record from its signature through its name, so a file that ends
        // sooner fails before anything is written.
        std::string head(name_at + name.size(), '\0');
        if (!read(at, head) || head.compare(0, 4, signature) != 0 ||
            head.compare(name_at, name.size(), name) != 0)
            return false;
        std::string flags;
        // The bit is added to the flags just read, which keeps the others: 0x0002 becomes 0x0802,
        // written as 02 08.
        zipfmt::put_le(flags, zipfmt::load_le16(head.data() + flags_at) | zipfmt::UTF8_NAME_FLAG,
                       2);
        return ::pwrite(fd_, flags.data(), 2, static_cast<off_t>(at + flags_at)) == 2;
    }

  private:
    bool read(std::uint64_t at, std::string& into) const {
        return zipfmt::read_exactly(fd_, at, into.size(), into.data());
    }
    int fd_;
};

bool wants_mark(const Member& m) {
    // The host is the high byte of made_by: 0x031E gives 3.
    return (m.made_by >> 8) == UNIX_HOST && !(m.flags & zipfmt::UTF8_NAME_FLAG) &&
           std::any_of(m.name.begin(), m.name.end(), [](char c) { return c & 0x80; }) &&
           dos::is_utf8(m.name);
}

} // namespace

void mark_utf8_names(const std::string& archive) {
    const auto dir = read_zip_directory(archive);
    File file(archive);
    if (!dir || !file.open()) return;
    for (const Member& m : dir->members)
        if (wants_mark(m) && file.mark(m.central_at, "PK\x01\x02", 8, 46, m.name))
            file.mark(m.header_offset, "PK\x03\x04", 6, 30, m.name);
}

} // namespace zipfmt
