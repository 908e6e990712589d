#include "lister/reader/member_table.h"

namespace lister {

void MemberTable::append(const Member& member, std::string_view stored_name,
                         std::string_view shown_name) {
    Member& kept = members_.emplace_back(member);
    kept.tag = ' ';
    kept.stored = names_.keep(stored_name);
    kept.shown = shown_name.empty() ? std::string_view{} : names_.keep(shown_name);
}

void MemberTable::clear() {
    members_ = {};
    names_.clear();
}

} // namespace lister
