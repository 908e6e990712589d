/*
 * Keeps an archive's members compactly while they are put in order, then gives them back one at a
 * time for listing. Adding a member copies its fixed fields and a sort key into a row and its
 * texts into a shared pool; sorting moves the rows and leaves the pool alone. The key is worked
 * out on the way in, so sorting must be asked for the same one that the members were added with.
 */
#include "archivers/common/listed_members.h"

#include <algorithm>

namespace archivers {

namespace {

unsigned char upper_ascii(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 'a' && u <= 'z' ? static_cast<unsigned char>(u - 'a' + 'A') : u;
}

bool by_text(SortKey key) {
    return key == SortKey::Name || key == SortKey::Extension;
}

// The text a member sorts by, before upper-casing: the base name, or what follows its last dot.
std::string_view sort_text(std::string_view stored, SortKey key) {
    // "docs/read.me" gives "read.me" as its name and "me" as its extension; a base without a dot
    // has an empty extension, which sorts first.
    const auto slash = stored.find_last_of('/');
    std::string_view base = slash == std::string_view::npos ? stored : stored.substr(slash + 1);
    if (key == SortKey::Name) return base;
    const auto dot = base.find_last_of('.');
    return dot == std::string_view::npos ? std::string_view{} : base.substr(dot + 1);
}

std::uint64_t key_of(const zipfmt::Member& m, SortKey key) {
    if (by_text(key)) {
        const std::string_view text = sort_text(m.name, key);
        std::uint64_t head = 0;
        // The first byte lands in the highest place and a short text is filled up with zeros, so
        // comparing the numbers compares the texts: "ab" becomes 0x4142000000000000, below "abc"
        // at 0x4142430000000000.
        for (std::size_t i = 0; i < 8; ++i)
            head = head << 8 | (i < text.size() ? upper_ascii(text[i]) : 0);
        return head;
    }
    return number_key(m, key);
}

// Whether `a` sorts before `b`, upper-cased as ASCII.
bool upper_before(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return upper_ascii(x) < upper_ascii(y);
    });
}

} // namespace

ShownMember shown_member(const zipfmt::Member& m) {
    return {m.size, m.packed, m.crc, m.method, m.flags, m.time, m.date, m.host_name(), m.comment};
}

void ListedMembers::reserve(std::uint64_t members, std::uint64_t bytes) {
    rows_.reserve(static_cast<std::size_t>(members));
    pool_.reserve(static_cast<std::size_t>(bytes));
}

void ListedMembers::add(const zipfmt::Member& m, SortKey key) {
    Row r{};
    // An offset rather than a pointer, because the pool may move as it grows.
    r.name_at = pool_.size();
    r.size = m.size;
    r.packed = m.packed;
    r.key = key_of(m, key);
    r.crc = m.crc;
    r.order = static_cast<std::uint32_t>(m.order);
    r.name_len = static_cast<std::uint16_t>(m.name.size());
    r.text_len = static_cast<std::uint16_t>(m.text_name.size());
    r.comment_len = static_cast<std::uint16_t>(m.comment.size());
    r.method = m.method;
    r.flags = m.flags;
    r.time = m.time;
    r.date = m.date;
    pool_ += m.name;
    pool_ += m.text_name;
    pool_ += m.comment;
    rows_.push_back(r);
}

void ListedMembers::sort(SortKey key, bool reverse) {
    const bool text = by_text(key);
    std::sort(rows_.begin(), rows_.end(), [&](const Row& a, const Row& b) {
        if (a.key != b.key) return a.key < b.key;
        // Equal keys settle only the first eight bytes, so the whole texts decide next. When
        // neither comes before the other, the archive order does, which fixes the result although
        // std::sort is not stable.
        if (text) {
            const std::string_view x = sort_text(stored_name(a), key);
            const std::string_view y = sort_text(stored_name(b), key);
            if (upper_before(x, y)) return true;
            if (upper_before(y, x)) return false;
        }
        return a.order < b.order;
    });
    if (reverse) std::reverse(rows_.begin(), rows_.end());
}

// The name and comment point into the pool, so they hold only until the next add(). The index must
// be below size().
ShownMember ListedMembers::operator[](std::size_t i) const {
    const Row& r = rows_[i];
    const char* at = pool_.data() + r.name_at;
    const std::string_view name = r.text_len ? std::string_view(at + r.name_len, r.text_len)
                                             : std::string_view(at, r.name_len);
    return {r.size,   r.packed, r.crc,
            r.method, r.flags,  r.time,
            r.date,   name,     {at + r.name_len + r.text_len, r.comment_len}};
}

} // namespace archivers
