#include "lister/reader/member_table.h"

#include <bit>
#include <memory>
#include <new>
#include <type_traits>

namespace lister {

// The chunks hold records put in place and never destroyed one by one.
static_assert(std::is_trivially_copyable_v<Member> && std::is_trivially_destructible_v<Member>);

std::size_t MemberTable::chunk_of(std::size_t index) {
    return static_cast<std::size_t>(std::bit_width(index / FIRST + 1)) - 1;
}

Member* MemberTable::place(std::size_t index) {
    const std::size_t chunk = chunk_of(index);
    return std::launder(reinterpret_cast<Member*>(chunks_[chunk].get())) + index -
           chunk_start(chunk);
}

void MemberTable::append(const Member& member, std::string_view stored_name,
                         std::string_view shown_name) {
    if (count_ == chunk_start(chunks_.size()))
        chunks_.push_back(bulk_block((FIRST << chunks_.size()) * sizeof(Member)));
    const std::size_t chunk = chunks_.size() - 1;
    Member* kept = std::construct_at(
        reinterpret_cast<Member*>(chunks_[chunk].get()) + count_ - chunk_start(chunk), member);
    ++count_;
    kept->tag = ' ';
    kept->stored = names_.keep(stored_name);
    kept->shown = shown_name.empty() ? std::string_view{} : names_.keep(shown_name);
}

void MemberTable::clear() {
    chunks_.clear();
    count_ = 0;
    names_.clear();
}

} // namespace lister
