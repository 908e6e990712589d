// The listing and extraction orders. Each member's key is worked out once, not in every
// comparison: upper-casing names inside the sort made large archives slow.
#include "archivers/common/member_sort.h"

#include "archivers/common/file_specs.h"

#include <algorithm>
#include <numeric>
#include <variant>

namespace archivers {

namespace {

using Key = std::variant<std::uint64_t, std::string>;

// Within one sort the keys all hold the same alternative of the variant, so comparing them
// compares numbers with numbers or text with text.
Key key_of(const zipfmt::Member& m, SortKey key) {
    if (key == SortKey::Name) return upper(m.base_name());
    if (key == SortKey::Extension) return m.extension();
    return number_key(m, key);
}

} // namespace

std::uint64_t number_key(const zipfmt::Member& m, SortKey key) {
    switch (key) {
    case SortKey::Ratio:
        return static_cast<std::uint64_t>(m.ratio_percent());
    case SortKey::Size:
        return m.size;
    case SortKey::Date:
        // A DOS date holds the year in its top bits, then month and day, so with the time below it
        // the number grows with time: date 0x5821 and time 0x6000 give 0x58216000.
        return static_cast<std::uint64_t>(m.date) << 16 | m.time;
    case SortKey::Crc:
        return m.crc;
    case SortKey::Original:
    case SortKey::Name:
    case SortKey::Extension:
        break;
    }
    // Text orders end here too; a caller sorting by name or extension must make its own text key.
    return m.order;
}

std::optional<SortKey> sort_key_for(char letter) {
    switch (letter) {
    case 'o':
        return SortKey::Original;
    case 'n':
        return SortKey::Name;
    case 'e':
        return SortKey::Extension;
    case 'p':
        return SortKey::Ratio;
    case 's':
        return SortKey::Size;
    case 'd':
        return SortKey::Date;
    case 'c':
        return SortKey::Crc;
    default:
        return std::nullopt;
    }
}

// Sorts indexes rather than members: sizes 30, 10, 20 give the order 1, 2, 0.
void sort_members(std::vector<zipfmt::Member>& members, SortKey key, bool reverse) {
    std::vector<Key> keys;
    keys.reserve(members.size());
    for (const zipfmt::Member& m : members) keys.push_back(key_of(m, key));
    std::vector<std::size_t> order(members.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Members of equal keys keep the order they came in.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    // Reversing the finished order also turns round members of equal keys, so the last in the
    // archive comes first.
    if (reverse) std::reverse(order.begin(), order.end());
    std::vector<zipfmt::Member> sorted;
    sorted.reserve(members.size());
    // Each index occurs once, so no member is moved from twice.
    for (const std::size_t i : order) sorted.push_back(std::move(members[i]));
    members = std::move(sorted);
}

} // namespace archivers
