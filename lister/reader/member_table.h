// The member table: one record per archive member, in archive order, numbered from 1.
#pragma once

#include "lister/reader/name_pool.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string_view>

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
    std::size_t count() const { return members_.size(); }
    // n counts from 1.
    Member& at(std::size_t n) { return members_[n - 1]; }
    const Member& at(std::size_t n) const { return members_[n - 1]; }
    // The record goes in blank-tagged, with copies of its stored and shown names.
    void append(const Member& member, std::string_view stored_name, std::string_view shown_name);
    void clear();

  private:
    // A deque grows without copying what it holds, so a large archive never needs twice
    // its table at once.
    std::deque<Member> members_;
    NamePool names_;
};

} // namespace lister
