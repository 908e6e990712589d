#include "lister/reader/member_table.h"

namespace lister {

void MemberTable::append(Member member, std::string_view stored_name) {
    member.tag = ' ';
    member.stored = names_.keep(stored_name);
    members_.push_back(member);
}

void MemberTable::clear() {
    members_ = {};
    names_.clear();
}

} // namespace lister
