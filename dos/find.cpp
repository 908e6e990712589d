// Find-first/find-next over the 43-byte find record. Bytes 0-20 hold the search state as DOS
// laid it out: the drive, the pattern's 8 + 3 text and the attribute mask, then the number
// of the enumeration and the position of the next entry in it.
#include "dos/file_system.h"
#include "dos/file_system_impl.h"

#include "dos/host_text.h"

#include <algorithm>

namespace dos {
namespace {

// Offsets into the record: the search number takes bytes 13-16 and the next position 17-20, right
// below the attribute at 21. The name begins at 30 and its 13 bytes end the record at 43.
constexpr std::size_t at_drive = 0, at_pattern = 1, at_mask = 12, at_search = 13, at_next = 17;
constexpr std::size_t at_attr = 21, at_time = 22, at_date = 24, at_size = 26, at_name = 30;
constexpr std::size_t name_width = 13;

// Stored low byte first whatever the host's byte order: 0x1234 becomes 34 12.
void put16(FindRecord& rec, std::size_t at, std::uint16_t v) {
    rec.bytes[at] = static_cast<std::uint8_t>(v);
    rec.bytes[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void put32(FindRecord& rec, std::size_t at, std::uint32_t v) {
    for (std::size_t i = 0; i < 4; ++i) rec.bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint32_t get32(const FindRecord& rec, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(rec.bytes[at + i]) << (8 * i);
    return v;
}

// Writes bytes 21-42 only, so the search state below them survives. The name is cut or padded with
// blanks to 13 bytes and gets no terminating zero.
void put_entry(FindRecord& rec, std::string_view name, const EntryFacts& e) {
    rec.bytes[at_attr] = e.attr;
    put16(rec, at_time, e.time);
    put16(rec, at_date, e.date);
    put32(rec, at_size, e.size);
    std::fill_n(rec.bytes.begin() + at_name, name_width, ' ');
    std::copy_n(name.begin(), std::min(name.size(), name_width), rec.bytes.begin() + at_name);
}

void put_state(FindRecord& rec, char drive, std::string_view pattern, std::uint8_t mask,
               std::uint32_t search, std::uint32_t next) {
    rec.bytes[at_drive] = static_cast<std::uint8_t>(drive);
    std::fill_n(rec.bytes.begin() + at_pattern, 11, ' ');
    const std::string upper = upper_437(pattern.substr(0, 11));
    std::copy(upper.begin(), upper.end(), rec.bytes.begin() + at_pattern);
    rec.bytes[at_mask] = mask;
    put32(rec, at_search, search);
    put32(rec, at_next, next);
}

} // namespace

std::uint32_t FindRecord::size() const {
    return get32(*this, at_size);
}

std::string FindRecord::name() const {
    return std::string(bytes.begin() + at_name, bytes.begin() + at_name + name_width);
}

// Collects every match at once, delivers the first and leaves the others in the find table under
// the number written into the record.
int FileSystem::find_first(FindRecord& rec, std::string_view pattern, std::uint8_t mask) {
    const auto [given, rest] = split_drive(pattern);
    const auto sep = rest.find_last_of("\\/");
    const std::string_view name = sep == std::string_view::npos ? rest : rest.substr(sep + 1);
    std::string dir = given ? std::string{given, ':'} : std::string{};
    // A separator at position 0 is kept, so "\*.TXT" searches the root and not the current
    // directory. For "D:\X\*.TXT" this gives "D:\X".
    if (sep != std::string_view::npos)
        dir += sep == 0 ? std::string_view("\\") : rest.substr(0, sep);
    // Written before anything can fail: search number 0 is never given out, so find_next on the
    // record of a failed search reports NO_MORE_FILES.
    put_state(rec, given ? given : impl_->current, name, mask, 0, 0);
    Resolved r;
    error_ = impl_->resolve(dir, false, r);
    // FILE_NOT_FOUND is kept for a directory that exists but holds no match; a missing directory,
    // or a path without a name after its last separator, is PATH_NOT_FOUND.
    if (error_ == err::FILE_NOT_FOUND || (error_ == 0 && name.empty()))
        error_ = err::PATH_NOT_FOUND;
    if (error_ != 0) return error_;
    const std::string host = impl_->host_of(r);
    const NamePattern wanted(name);
    // A search that takes every name needs the facts of every entry: they are looked up
    // while the names are made.
    std::vector<Impl::Looked> known;
    Search s{.listing = wanted.matches_everything() ? impl_->names_with_facts(host, known)
                                                    : impl_->names.names(host),
             .dots = !r.parts.empty(),
             .found = {}};
    if (!s.listing) return error_ = err::PATH_NOT_FOUND;
    // An exact name is looked up, not searched for.
    std::size_t begin = 0, end = s.positions();
    if (name.find_first_of("*?") == std::string_view::npos) {
        const auto& exact = wanted.exact_name();
        const std::size_t at = exact ? s.listing->find_dos(*exact) : DirNames::none;
        // Positions count "." and ".." first, so outside a root index 5 of the listing is position
        // 7 and the range is 7 up to 8. A name that is not there leaves the range empty.
        begin = at == DirNames::none ? end : at + (s.dots ? 2 : 0);
        end = std::min(end, begin + 1);
    }
    impl_->find_entries(s, host, wanted, mask, begin, end, known);
    if (s.found.empty()) return error_ = err::FILE_NOT_FOUND;
    // Has to come before `s` is moved into the table below, as both the name and the facts are
    // read from it.
    put_entry(rec, s.dos_at(s.found.front().position), s.found.front().facts);
    // Nothing is kept for a search that has delivered all it found.
    const bool more = s.found.size() > 1;
    put_state(rec, r.drive, name, mask, more ? impl_->finds.start(std::move(s)) : 0, 1);
    return error_;
}

// Number and position come from the caller's record, so both are checked before use. An
// enumeration that is finished and one dropped for memory look the same here: NO_MORE_FILES, with
// the record unchanged.
int FileSystem::find_next(FindRecord& rec) {
    const std::uint32_t search = get32(rec, at_search);
    const std::uint32_t next = get32(rec, at_next);
    const Search* s = impl_->finds.get(search);
    if (!s || next >= s->found.size()) {
        impl_->finds.end(search);
        return error_ = err::NO_MORE_FILES;
    }
    const Search::Found& found = s->found[next];
    put_entry(rec, s->dos_at(found.position), found.facts);
    put32(rec, at_next, next + 1);
    // Ends with the last delivery, not one call later: of three finds, find_first delivers 0 and
    // this function 1 and 2. `s` and `found` point into the table and must not be used after this.
    if (next + 1 == s->found.size()) impl_->finds.end(search);
    return error_ = err::NONE;
}

} // namespace dos
