#include "dos/dir_names.h"

#include "dos/dos_name.h"
#include "dos/name_slots.h"
#include "dos/side_by_side.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <unordered_map>

namespace dos {
namespace {

using Slots = DirNames::Slots;

Slots empty_slots(std::size_t count) {
    std::size_t size = 16;
    while (size < 2 * count) size *= 2;
    return Slots(size, NameSlot{0, 0});
}

void insert(Slots& slots, std::uint64_t hash, std::size_t pos) {
    const std::size_t mask = slots.size() - 1;
    std::size_t at = hash & mask;
    while (slots[at].place != 0) at = (at + 1) & mask;
    slots[at] = {static_cast<std::uint32_t>(pos + 1), slot_tag(hash)};
}

template <class Hit> std::size_t probe(const Slots& slots, std::uint64_t hash, Hit hit) {
    return probe_slots(slots.data(), slots.size(), hash, hit);
}

// Below this many names, the host names' table is filled before the DOS names are given.
constexpr std::size_t names_worth_a_thread = 4096;

// Eight bytes of a name from `from` on as one number that sorts as the bytes do.
std::uint64_t key_at(const char* name, std::uint32_t len, std::uint32_t from) {
    std::uint64_t key = 0;
    for (std::uint32_t i = from; i < from + 8; ++i)
        key = key << 8 | (i < len ? static_cast<unsigned char>(name[i]) : 0);
    return key;
}

// A host name's sort keys, its hash and its place in the listing: most names are told apart
// by their first sixteen bytes, compared as two numbers (names of a series often share the
// first eight).
struct Keyed {
    std::uint64_t head, next;
    std::uint64_t hash;
    std::uint32_t listed;
};

// The listing's names in byte order, sorted side by side.
std::vector<Keyed> sorted_keys(const HostListing& listing, const char* text) {
    const auto& items = listing.items;
    std::vector<Keyed> keyed(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const HostListing::Prepared& p = listing.prepared[i];
        keyed[i] = {p.head, p.next, p.hash, static_cast<std::uint32_t>(i)};
    }
    const auto before = [&](const Keyed& a, const Keyed& b) {
        if (a.head != b.head) return a.head < b.head;
        if (a.next != b.next) return a.next < b.next;
        const HostListing::Item& x = items[a.listed];
        const HostListing::Item& y = items[b.listed];
        return std::string_view(text + x.at, x.len) < std::string_view(text + y.at, y.len);
    };
    // Stretches sorted side by side, then merged.
    std::mutex lock;
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    side_by_side(keyed.size(), [&](std::size_t from, std::size_t to) {
        std::sort(keyed.begin() + static_cast<std::ptrdiff_t>(from),
                  keyed.begin() + static_cast<std::ptrdiff_t>(to), before);
        const std::lock_guard held(lock);
        runs.emplace_back(from, to);
    });
    std::sort(runs.begin(), runs.end());
    while (runs.size() > 1) {
        std::vector<std::pair<std::size_t, std::size_t>> merged;
        for (std::size_t r = 0; r + 1 < runs.size(); r += 2) {
            std::inplace_merge(keyed.begin() + static_cast<std::ptrdiff_t>(runs[r].first),
                               keyed.begin() + static_cast<std::ptrdiff_t>(runs[r].second),
                               keyed.begin() + static_cast<std::ptrdiff_t>(runs[r + 1].second),
                               before);
            merged.emplace_back(runs[r].first, runs[r + 1].second);
        }
        if (runs.size() % 2) merged.push_back(runs.back());
        runs = std::move(merged);
    }
    return keyed;
}

template <std::size_t N> void add(std::array<char, N>& to, std::uint8_t& len, std::string_view s) {
    std::copy(s.begin(), s.end(), to.begin() + len);
    len = static_cast<std::uint8_t>(len + s.size());
}

ProposedName alias_proposal(std::string_view host) {
    ProposedName p;
    const AliasBasis basis = alias_basis(host);
    add(p.text, p.len, basis.base);
    p.base_len = p.len;
    add(p.text, p.len, basis.ext);
    return p;
}

ProposedName proposal_for(std::string_view host) {
    const auto plain = plain_name(host);
    if (!plain) return alias_proposal(host);
    ProposedName p;
    p.plain = true;
    add(p.text, p.len, *plain);
    p.hash = name_hash(*plain);
    return p;
}

HostListing listing_of(const std::vector<std::string>& host_names) {
    HostListing listing;
    for (const auto& name : host_names) listing.add(name, 0);
    return listing;
}

} // namespace

AliasBasis ProposedName::basis() const {
    return {std::string(text.data(), base_len),
            std::string(text.data() + base_len, len - base_len)};
}

std::string ProposedName::group() const {
    std::string g(text.data(), std::min<std::size_t>(base_len, 6));
    g += '.';
    g.append(text.data() + base_len, len - base_len);
    return g;
}

void HostListing::add(std::string_view name, std::uint8_t kind) {
    items.push_back(
        {static_cast<std::uint32_t>(text.size()), static_cast<std::uint32_t>(name.size()), kind});
    text.insert(text.end(), name.begin(), name.end());
    text.push_back('\0');
}

void HostListing::prepare(std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        const char* name = text.data() + items[i].at;
        const std::uint32_t len = items[i].len;
        prepared[i] = {key_at(name, len, 0), key_at(name, len, 8), name_hash({name, len}),
                       proposal_for({name, len})};
    }
}

DirNames::DirNames(const std::vector<std::string>& host_names, const NameLookup* previous)
    : DirNames(listing_of(host_names), previous) {}

DirNames::DirNames(HostListing listing, const NameLookup* previous) {
    const auto& items = listing.items;
    // What was not worked out while the listing was read is worked out now, side by side,
    // along the text as it lies.
    const std::size_t ready = std::min(listing.prepared.size(), items.size());
    listing.prepared.resize(items.size());
    side_by_side(items.size() - ready, [&](std::size_t from, std::size_t to) {
        listing.prepare(ready + from, ready + to);
    });
    text_ = std::move(listing.text);
    const auto host = [&](const HostListing::Item& item) {
        return std::string_view(text_.data() + item.at, item.len);
    };
    const std::vector<Keyed> keyed = sorted_keys(listing, text_.data());
    names_.resize(keyed.size());
    std::vector<ProposedName> proposed(keyed.size());
    side_by_side(keyed.size(), [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            const HostListing::Item& item = items[keyed[i].listed];
            names_[i].host = host(item);
            names_[i].kind = item.kind;
            names_[i].listed = keyed[i].listed;
            proposed[i] = listing.prepared[keyed[i].listed].shown;
        }
    });
    std::vector<HostListing::Prepared>().swap(listing.prepared);
    by_dos_ = empty_slots(names_.size());
    // Gives name i this DOS name unless another holds it: one walk along the table both
    // looks for the name and finds the free slot for it. A slot keeps the high bits of its
    // name's hash, so that most names in the way are passed without reading them.
    const std::size_t mask = by_dos_.size() - 1;
    auto claim = [&](std::size_t i, std::string_view dos, std::uint64_t hash) {
        const std::uint32_t tag = slot_tag(hash);
        std::size_t at = hash & mask;
        for (; by_dos_[at].place != 0; at = (at + 1) & mask)
            if (by_dos_[at].tag == tag && names_[by_dos_[at].place - 1].dos == dos) return false;
        names_[i].dos = dos;
        by_dos_[at] = {static_cast<std::uint32_t>(i + 1), tag};
        return true;
    };
    // The host names' table is filled meanwhile: it needs no DOS name.
    const auto index_hosts = [&](std::size_t, std::size_t) {
        by_host_ = empty_slots(names_.size());
        for (std::size_t i = 0; i < names_.size(); ++i) insert(by_host_, keyed[i].hash, i);
    };
    // Kept names first, then plain names in sorted order (the first of case twins wins),
    // then aliases, each with the lowest free number of its basis.
    const auto give_names = [&] {
        if (previous)
            for (std::size_t i = 0; i < names_.size(); ++i)
                if (const auto kept = previous->named(names_[i].host))
                    kept_ = claim(i, kept->dos, name_hash(kept->dos)) || kept_;
        // The table is read at random: the slots of the names a few places on are fetched
        // while this one is given.
        constexpr std::size_t ahead = 16;
        const auto fetch = [&](std::uint64_t hash) { __builtin_prefetch(&by_dos_[hash & mask]); };
        std::vector<std::size_t> need_alias;
        for (std::size_t i = 0; i < names_.size(); ++i) {
            if (i + ahead < names_.size() && proposed[i + ahead].plain)
                fetch(proposed[i + ahead].hash);
            if (!names_[i].dos.empty()) continue;
            const ProposedName& p = proposed[i];
            if (!p.plain || !claim(i, p.name(), p.hash)) need_alias.push_back(i);
        }
        // A plain name another took: its alias is worked out now.
        for (const std::size_t i : need_alias)
            if (proposed[i].plain) proposed[i] = alias_proposal(names_[i].host);
        const auto group = [&](std::size_t k) { return proposed[need_alias[k]].group(); };
        // The numbers as they go while no alias is taken yet, their texts made side by side.
        std::unordered_map<std::string, int> next_number;
        std::vector<int> number(need_alias.size());
        for (std::size_t k = 0; k < need_alias.size(); ++k) number[k] = ++next_number[group(k)];
        struct Alias {
            std::array<char, 12> text;
            std::uint8_t len;
            std::uint64_t hash;
            std::string_view name() const { return {text.data(), len}; }
        };
        std::vector<Alias> alias(need_alias.size());
        side_by_side(need_alias.size(), [&](std::size_t from, std::size_t to) {
            for (std::size_t k = from; k < to; ++k) {
                const std::string made = alias_text(proposed[need_alias[k]].basis(), number[k]);
                std::copy(made.begin(), made.end(), alias[k].text.begin());
                alias[k].len = static_cast<std::uint8_t>(made.size());
                alias[k].hash = name_hash(made);
            }
        });
        std::size_t k = 0;
        for (; k < need_alias.size(); ++k) {
            if (k + ahead < need_alias.size()) fetch(alias[k + ahead].hash);
            if (!claim(need_alias[k], alias[k].name(), alias[k].hash)) break;
        }
        if (k == need_alias.size()) return;
        // One was taken: from here on each group counts on from the last number it gave.
        next_number.clear();
        for (std::size_t j = 0; j < k; ++j) next_number[group(j)] = number[j];
        for (; k < need_alias.size(); ++k) {
            const std::size_t i = need_alias[k];
            const AliasBasis basis = proposed[i].basis();
            int& n = next_number[group(k)];
            for (std::string alias = alias_text(basis, ++n); !claim(i, alias, name_hash(alias));
                 alias = alias_text(basis, ++n)) {}
        }
    };
    if (names_.size() < names_worth_a_thread) {
        index_hosts(0, names_.size());
        give_names();
    } else {
        side_by_side(1, index_hosts, give_names);
    }
}

std::size_t DirNames::find_host(std::string_view host) const {
    return probe(by_host_, name_hash(host), [&](std::size_t i) { return names_[i].host == host; });
}

std::size_t DirNames::find_dos(std::string_view dos) const {
    return probe(by_dos_, name_hash(dos), [&](std::size_t i) { return names_[i].dos == dos; });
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
    probe(by_host_, name_hash(name), [&](std::size_t i) {
        if (same_folded(names_[i].host, name)) found.push_back(i);
        return false;
    });
    std::sort(found.begin(), found.end());
    return found;
}

std::optional<NameLookup::Entry> DirNames::shown_as(std::string_view dos) const {
    const std::size_t i = find_dos(dos);
    if (i == none) return std::nullopt;
    return Entry{names_[i].host, names_[i].dos, names_[i].kind};
}

std::optional<NameLookup::Entry> DirNames::named(std::string_view host) const {
    const std::size_t i = find_host(host);
    if (i == none) return std::nullopt;
    return Entry{names_[i].host, names_[i].dos, names_[i].kind};
}

std::vector<NameLookup::Entry> DirNames::named_without_case(std::string_view name) const {
    std::vector<Entry> found;
    for (const std::size_t i : find_host_without_case(name))
        found.push_back({names_[i].host, names_[i].dos, names_[i].kind});
    return found;
}

std::size_t DirNames::bytes() const {
    return sizeof(*this) + text_.capacity() + names_.capacity() * sizeof(Name) +
           (by_host_.capacity() + by_dos_.capacity()) * sizeof(NameSlot);
}

} // namespace dos
