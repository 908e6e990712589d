// Key tables: each screen's keys as a constant table of a key and what it does, looked up in
// one place. A letter is listed once, in upper case, and found by either case, as the PC's
// keyboard handlers took a letter whatever the shift state.
#pragma once

#include <algorithm>
#include <span>

namespace ui {

constexpr int folded_key(int key) {
    return key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
}

// The entry of a key in a table of entries with a `key` field, or null.
template <typename Entry> const Entry* find_key(std::span<const Entry> table, int key) {
    key = folded_key(key);
    const auto it =
        std::find_if(table.begin(), table.end(), [key](const Entry& e) { return e.key == key; });
    return it == table.end() ? nullptr : &*it;
}

} // namespace ui
