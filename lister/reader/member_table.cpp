#include "lister/reader/member_table.h"

#include <algorithm>
#include <cstdint>

namespace lister {

void MemberTable::append(const Member& member, std::string_view stored_name,
                         std::string_view shown_name) {
    Member& kept = members_.emplace_back(member);
    kept.tag = ' ';
    const std::string_view shown = shown_name == stored_name ? std::string_view{} : shown_name;
    kept.stored_length_ =
        static_cast<std::uint16_t>(std::min<std::size_t>(stored_name.size(), UINT16_MAX));
    kept.shown_length_ =
        static_cast<std::uint16_t>(std::min<std::size_t>(shown.size(), UINT16_MAX));
    kept.name_ = names_.keep(stored_name.substr(0, kept.stored_length_),
                             shown.substr(0, kept.shown_length_));
}

void MemberTable::clear() {
    members_ = {};
    names_.clear();
}

} // namespace lister
