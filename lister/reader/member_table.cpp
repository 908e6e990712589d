/*
 * Each chunk reserves its full capacity, so appended records never move.
 */
#include "lister/reader/member_table.h"

namespace lister {

void MemberTable::new_chunk() {
    chunks_.emplace_back().reserve(CHUNK);
}

void MemberTable::clear() {
    chunks_ = {};
    count_ = 0;
    names_.clear();
}

} // namespace lister
