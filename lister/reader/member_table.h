// The member table: one record per archive member, in archive order, numbered from 1.
#pragma once

#include "lister/reader/name_pool.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace lister {

struct Member {
    std::uint64_t packed = 0;
    std::uint64_t unpacked = 0;
    std::uint16_t method = 0;
    std::uint16_t time = 0; // DOS time word
    std::uint16_t date = 0; // DOS date word
    char tag = ' ';         // blank, or the listing screen's tag mark

    // The whole name as the archive stores it; the table owns it.
    std::string_view stored() const { return {name_, stored_length_}; }
    // The name in code page 437 cells: the stored bytes, or the cells for a name stored as
    // UTF-8 (dos/member_name_text.h).
    std::string_view shown_name() const {
        return shown_length_ == 0 ? stored()
                                  : std::string_view{name_ + stored_length_, shown_length_};
    }
    bool tagged() const { return tag != ' '; }

  private:
    friend class MemberTable;
    // The stored name and after it the shown one, when that differs: a table of many members
    // costs a short record each. Both come from 16-bit lengths.
    const char* name_ = nullptr;
    std::uint16_t stored_length_ = 0;
    std::uint16_t shown_length_ = 0;
};

class MemberTable {
  public:
    std::size_t count() const { return count_; }
    // n counts from 1.
    Member& at(std::size_t n) { return chunks_[(n - 1) / CHUNK][(n - 1) % CHUNK]; }
    const Member& at(std::size_t n) const { return chunks_[(n - 1) / CHUNK][(n - 1) % CHUNK]; }
    // A new record, blank-tagged, with copies of its stored name and of its shown name (empty
    // when it is the stored one); names are at most 65,535 bytes, as a header holds them. The
    // caller fills in the rest where it stands. Inline: a large archive appends one record per
    // member.
    [[gnu::always_inline]] Member& append(std::string_view stored_name,
                                          std::string_view shown_name) {
        if (count_ % CHUNK == 0) new_chunk();
        Member& kept = chunks_.back().emplace_back();
        ++count_;
        const std::string_view shown = shown_name == stored_name ? std::string_view{} : shown_name;
        kept.stored_length_ = short_length(stored_name);
        kept.shown_length_ = short_length(shown);
        kept.name_ = names_.keep(stored_name.substr(0, kept.stored_length_),
                                 shown.substr(0, kept.shown_length_));
        return kept;
    }
    void clear();

  private:
    void new_chunk();
    static std::uint16_t short_length(std::string_view name) {
        return static_cast<std::uint16_t>(std::min<std::size_t>(name.size(), UINT16_MAX));
    }

    // Records in chunks of a fixed size: the table grows without copying what it holds, so a
    // large archive never needs twice its table at once, and a chunk costs one allocation.
    static constexpr std::size_t CHUNK = 256;
    std::vector<std::vector<Member>> chunks_;
    std::size_t count_ = 0;
    NamePool names_;
};

} // namespace lister
