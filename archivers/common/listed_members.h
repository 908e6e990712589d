// The members a sorted listing shows, in one compact table sorted in place: the fixed fields
// and the sort key of each in 56 bytes, its names and comment in one pool of text, so that a
// million members cost the names and 56 MB, not a Member apiece.
#pragma once

#include "archivers/common/member_sort.h"
#include "zipfmt/zip_directory.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace archivers {

// What a listing line shows of a member.
struct ShownMember {
    std::uint64_t size = 0, packed = 0;
    std::uint32_t crc = 0;
    std::uint16_t method = 0, flags = 0, time = 0, date = 0;
    std::string_view name; // the host name
    std::string_view comment;
};
ShownMember shown_member(const zipfmt::Member& m);

class ListedMembers {
  public:
    // Room for this many members whose directory takes `bytes`.
    void reserve(std::uint64_t members, std::uint64_t bytes);
    void add(const zipfmt::Member& m, SortKey key);
    // In the key's order (members of equal keys in the archive's), or the reverse of it.
    void sort(SortKey key, bool reverse);
    std::size_t size() const { return rows_.size(); }
    ShownMember operator[](std::size_t i) const;

    struct Row {
        std::uint64_t name_at; // in the pool: the stored name, the host name if another, the
                               // comment
        std::uint64_t size, packed;
        std::uint64_t key; // the number, or the first eight bytes of the text, to sort by
        std::uint32_t crc;
        std::uint32_t order;
        std::uint16_t name_len, text_len, comment_len;
        std::uint16_t method, flags, time, date;
    };

  private:
    std::string_view stored_name(const Row& r) const {
        return {pool_.data() + r.name_at, r.name_len};
    }
    std::vector<Row> rows_;
    std::string pool_;
};

} // namespace archivers
