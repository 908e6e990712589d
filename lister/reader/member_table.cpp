#include "lister/reader/member_table.h"

namespace lister {

void MemberTable::clear() {
    members_ = {};
    names_.clear();
}

} // namespace lister
