// The member table: one record per archive member, in archive order, numbered from 1.
#pragma once

#include "lister/reader/bulk_block.h"
#include "lister/reader/name_pool.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace lister {

struct Member {
    char tag = ' '; // blank, or the listing screen's tag mark
    std::uint16_t method = 0;
    std::uint16_t time = 0; // DOS time word
    std::uint16_t date = 0; // DOS date word
    std::uint64_t packed = 0;
    std::uint64_t unpacked = 0;
    std::string_view stored; // the whole name as the archive stores it; the table owns it
    // The name in code page 437 cells when it is stored as UTF-8 (dos/member_name_text.h);
    // empty when the stored bytes are the cells.
    std::string_view shown;

    std::string_view shown_name() const { return shown.empty() ? stored : shown; }

    bool tagged() const { return tag != ' '; }
};

class MemberTable {
  public:
    std::size_t count() const { return count_; }
    // n counts from 1.
    Member& at(std::size_t n) { return *place(n - 1); }
    const Member& at(std::size_t n) const { return *const_cast<MemberTable*>(this)->place(n - 1); }
    // The record goes in blank-tagged, with copies of its stored and shown names.
    void append(const Member& member, std::string_view stored_name, std::string_view shown_name);
    void clear();

  private:
    // Records go in chunks that never move once made, so a large archive never needs twice
    // its table at once. Each chunk holds twice the one before: a small archive takes one
    // small chunk, a large one a few large ones.
    static constexpr std::size_t FIRST = 1024; // records in the first chunk
    static std::size_t chunk_of(std::size_t index);
    static std::size_t chunk_start(std::size_t chunk) {
        return FIRST * ((std::size_t{1} << chunk) - 1);
    }
    Member* place(std::size_t index);

    std::vector<BulkBlock> chunks_;
    std::size_t count_ = 0;
    NamePool names_;
};

} // namespace lister
