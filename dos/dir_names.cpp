#include "dos/dir_names.h"

#include "dos/dos_name.h"

#include <algorithm>
#include <unordered_map>

namespace dos {
namespace {

char fold(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// FNV-1a over the ASCII upper case of the text, with a final mix: one host name index serves
// lookups with and without case, and DOS names are upper case already.
std::uint64_t hash_of(std::string_view s) {
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : s) {
        h ^= static_cast<unsigned char>(fold(c));
        h *= 1099511628211ull;
    }
    // The table takes the low bits, which the multiplications above leave poorly mixed.
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    return h ^ (h >> 33);
}

bool same_folded(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return fold(x) == fold(y); });
}

std::vector<std::uint32_t> empty_slots(std::size_t count) {
    std::size_t size = 16;
    while (size < 2 * count) size *= 2;
    return std::vector<std::uint32_t>(size, 0);
}

void insert(std::vector<std::uint32_t>& slots, std::uint64_t hash, std::size_t pos) {
    const std::size_t mask = slots.size() - 1;
    std::size_t at = hash & mask;
    while (slots[at] != 0) at = (at + 1) & mask;
    slots[at] = static_cast<std::uint32_t>(pos + 1);
}

// Calls `hit` with each position whose key has this hash, until it returns true.
template <class Hit>
std::size_t probe(const std::vector<std::uint32_t>& slots, std::uint64_t hash, Hit hit) {
    if (slots.empty()) return DirNames::none;
    const std::size_t mask = slots.size() - 1;
    for (std::size_t at = hash & mask; slots[at] != 0; at = (at + 1) & mask)
        if (hit(slots[at] - 1)) return slots[at] - 1;
    return DirNames::none;
}

// Eight bytes of a name from `from` on as one number that sorts as the bytes do.
std::uint64_t key_at(const char* name, std::uint32_t len, std::uint32_t from) {
    std::uint64_t key = 0;
    for (std::uint32_t i = from; i < from + 8; ++i)
        key = key << 8 | (i < len ? static_cast<unsigned char>(name[i]) : 0);
    return key;
}

// The places of the host names in byte order; most are told apart by their first sixteen
// bytes, compared as two numbers (names of a series often share the first eight).
std::vector<std::uint32_t> sorted_order(const std::vector<HostListing::Item>& items,
                                        const char* text) {
    struct Keyed {
        std::uint64_t head, next;
        HostListing::Item item;
        std::uint32_t listed;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const char* name = text + items[i].at;
        keyed.push_back({key_at(name, items[i].len, 0), key_at(name, items[i].len, 8), items[i],
                         static_cast<std::uint32_t>(i)});
    }
    std::sort(keyed.begin(), keyed.end(), [text](const Keyed& a, const Keyed& b) {
        if (a.head != b.head) return a.head < b.head;
        if (a.next != b.next) return a.next < b.next;
        return std::string_view(text + a.item.at, a.item.len) <
               std::string_view(text + b.item.at, b.item.len);
    });
    std::vector<std::uint32_t> order(keyed.size());
    for (std::size_t i = 0; i < keyed.size(); ++i) order[i] = keyed[i].listed;
    return order;
}

HostListing listing_of(const std::vector<std::string>& host_names) {
    HostListing listing;
    for (const auto& name : host_names) listing.add(name, 0);
    return listing;
}

} // namespace

void HostListing::add(std::string_view name, std::uint8_t kind) {
    items.push_back(
        {static_cast<std::uint32_t>(text.size()), static_cast<std::uint32_t>(name.size()), kind});
    text.insert(text.end(), name.begin(), name.end());
    text.push_back('\0');
}

DirNames::DirNames(const std::vector<std::string>& host_names, const DirNames* previous)
    : DirNames(listing_of(host_names), previous) {}

DirNames::DirNames(HostListing listing, const DirNames* previous) : text_(std::move(listing.text)) {
    const auto host = [&](const HostListing::Item& item) {
        return std::string_view(text_.data() + item.at, item.len);
    };
    const std::vector<std::uint32_t> order = sorted_order(listing.items, text_.data());
    names_.resize(order.size());
    by_host_ = empty_slots(names_.size());
    by_dos_ = empty_slots(names_.size());
    std::vector<std::uint32_t> rank(order.size());
    for (std::size_t i = 0; i < names_.size(); ++i) {
        const HostListing::Item& item = listing.items[order[i]];
        names_[i].host = host(item);
        names_[i].kind = item.kind;
        names_[i].listed = order[i];
        rank[order[i]] = static_cast<std::uint32_t>(i);
    }
    // Hashed in the order read, along the text as it lies rather than across it.
    for (std::size_t listed = 0; listed < rank.size(); ++listed)
        insert(by_host_, hash_of(host(listing.items[listed])), rank[listed]);
    // Gives name i this DOS name unless another holds it: one walk along the table both
    // looks for the name and finds the free slot for it.
    auto claim = [&](std::size_t i, std::string_view dos) {
        const std::uint64_t hash = hash_of(dos);
        const std::size_t mask = by_dos_.size() - 1;
        std::size_t at = hash & mask;
        for (; by_dos_[at] != 0; at = (at + 1) & mask)
            if (names_[by_dos_[at] - 1].dos == dos) return false;
        names_[i].dos = dos;
        by_dos_[at] = static_cast<std::uint32_t>(i + 1);
        return true;
    };
    // Kept names first, then plain names in sorted order (the first of case twins wins),
    // then aliases, each with the lowest free number of its basis.
    if (previous)
        for (std::size_t i = 0; i < names_.size(); ++i)
            if (const std::string* kept = previous->dos_of(names_[i].host)) claim(i, *kept);
    std::vector<std::size_t> need_alias;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (!names_[i].dos.empty()) continue;
        const auto plain = plain_name(names_[i].host);
        if (!plain || !claim(i, *plain)) need_alias.push_back(i);
    }
    std::unordered_map<std::string, int> next_number;
    for (const std::size_t i : need_alias) {
        const AliasBasis basis = alias_basis(names_[i].host);
        int& n = next_number[basis.base.substr(0, 6) + "." + basis.ext];
        while (!claim(i, alias_text(basis, ++n))) {}
    }
}

std::size_t DirNames::find_host(std::string_view host) const {
    return probe(by_host_, hash_of(host), [&](std::size_t i) { return names_[i].host == host; });
}

std::size_t DirNames::find_dos(std::string_view dos) const {
    return probe(by_dos_, hash_of(dos), [&](std::size_t i) { return names_[i].dos == dos; });
}

const std::string* DirNames::dos_of(std::string_view host) const {
    const std::size_t i = find_host(host);
    return i == none ? nullptr : &names_[i].dos;
}

const std::string_view* DirNames::host_of(std::string_view dos) const {
    const std::size_t i = find_dos(dos);
    return i == none ? nullptr : &names_[i].host;
}

std::vector<std::size_t> DirNames::find_host_without_case(std::string_view name) const {
    std::vector<std::size_t> found;
    probe(by_host_, hash_of(name), [&](std::size_t i) {
        if (same_folded(names_[i].host, name)) found.push_back(i);
        return false;
    });
    std::sort(found.begin(), found.end());
    return found;
}

std::size_t DirNames::bytes() const {
    return sizeof(*this) + text_.capacity() + names_.capacity() * sizeof(Name) +
           (by_host_.capacity() + by_dos_.capacity()) * sizeof(std::uint32_t);
}

} // namespace dos
