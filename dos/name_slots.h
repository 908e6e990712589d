// The hashed tables that find a directory's names: open addressing over positions + 1 (0 is a
// free slot), each slot with the high bits of its key's hash, so that a probe reads only the
// names whose bits agree. The DOS names in memory and the name index kept on disk share them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace dos {

struct NameSlot {
    std::uint32_t place;
    std::uint32_t tag;
};

constexpr std::size_t no_place = static_cast<std::size_t>(-1);

inline char fold_ascii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// FNV-1a over the ASCII upper case of the text, with a final mix: one host name table serves
// lookups with and without case, and DOS names are upper case already.
inline std::uint64_t name_hash(std::string_view s) {
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : s) {
        h ^= static_cast<unsigned char>(fold_ascii(c));
        h *= 1099511628211ull;
    }
    // The table takes the low bits, which the multiplications above leave poorly mixed.
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    return h ^ (h >> 33);
}

inline bool same_folded(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return fold_ascii(x) == fold_ascii(y);
           });
}

inline std::uint32_t slot_tag(std::uint64_t hash) {
    return static_cast<std::uint32_t>(hash >> 32);
}

// Calls `hit` with each position whose key has this hash, until it returns true; the
// position it stopped at, or no_place. `slots` holds a power of two of them, some free.
template <class Hit>
std::size_t probe_slots(const NameSlot* slots, std::size_t size, std::uint64_t hash, Hit hit) {
    if (size == 0) return no_place;
    const std::size_t mask = size - 1;
    const std::uint32_t tag = slot_tag(hash);
    // At most one round: a table read from disk might have no free slot.
    for (std::size_t at = hash & mask, n = 0; n < size && slots[at].place != 0;
         at = (at + 1) & mask, ++n)
        if (slots[at].tag == tag && hit(slots[at].place - 1)) return slots[at].place - 1;
    return no_place;
}

} // namespace dos
