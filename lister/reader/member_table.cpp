#include "lister/reader/member_table.h"

namespace lister {

void MemberTable::clear() {
    chunks_ = {};
    count_ = 0;
    names_.clear();
}

} // namespace lister
