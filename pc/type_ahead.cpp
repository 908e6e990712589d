/*
 * A ring of key codes: head_ is the next slot to read, tail_ the next to fill.
 */
#include "pc/type_ahead.h"

#include "common/fixed_text.h"

namespace pc {

void TypeAhead::put_kb(std::string_view text) {
    const std::string_view t = qix::clip(text);
    if (t.empty() || t.size() > SLOTS - 1) return;
    head_ = 0;
    tail_ = 0;
    for (unsigned char c : t) slots_[tail_++] = c;
}

bool TypeAhead::push(int key) {
    // With head_ 0 and tail_ 14, next is 15 and the fifteenth key fits; the sixteenth is dropped.
    const int next = (tail_ + 1) % SLOTS;
    if (next == head_) return false;
    slots_[tail_] = key;
    tail_ = next;
    return true;
}

int TypeAhead::pop() {
    if (empty()) return 0;
    const int k = slots_[head_];
    head_ = (head_ + 1) % SLOTS;
    return k;
}

} // namespace pc
