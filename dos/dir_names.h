// The DOS names of one host directory: plain 8.3 names and aliases, built from the sorted
// listing so that the same contents give the same names in every run. The host names lie in
// one block of text and the lookups are flat tables of positions, so a directory of 100,000
// names costs a handful of allocations, not hundreds of thousands.
#pragma once

#include "dos/dos_name.h"
#include "dos/name_lookup.h"
#include "dos/name_slots.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

// The DOS name a host name would be shown as, worked out before any is given: its plain
// name, or the basis of its alias.
struct ProposedName {
    std::array<char, 12> text{}; // the plain name, or the alias's base then its extension
    std::uint8_t len = 0;
    std::uint8_t base_len = 0;
    bool plain = false;
    std::uint64_t hash = 0; // of the plain name

    std::string_view name() const { return {text.data(), len}; }
    AliasBasis basis() const;
    // The aliases whose numbers it shares: the first six characters of the base, a dot and
    // the extension.
    std::string group() const;
};

// A directory's host names as read, each ended by a zero byte so that it can be handed to the
// host as it lies, with the kind of each (the d_type the host gave, which may be "unknown").
struct HostListing {
    struct Item {
        std::uint32_t at;
        std::uint32_t len;
        std::uint8_t kind;
    };
    // What naming needs of a host name before it gives any name: its first sixteen bytes as
    // two numbers that sort as the bytes do, its hash and its proposed DOS name.
    struct Prepared {
        std::uint64_t head = 0, next = 0;
        std::uint64_t hash = 0;
        ProposedName shown;
    };
    std::vector<char> text;
    std::vector<Item> items;
    // For the items taken in so far, worked out while the host reads on (those of the
    // items after them are worked out when the names are made).
    std::vector<Prepared> prepared;

    void add(std::string_view name, std::uint8_t kind);
    // Works out `prepared` for the items from `from` to `to`, which it has room for.
    void prepare(std::size_t from, std::size_t to);
};

class DirNames : public NameLookup {
  public:
    struct Name {
        std::string_view host;
        std::string dos; // at most 12 characters, so it lives inside the string
        std::uint8_t kind = 0;
        std::uint32_t listed = 0; // its place in the listing as read
    };
    static constexpr std::size_t none = no_place;
    // The lookups (dos/name_slots.h), a power of two at least twice the number of names.
    using Slots = std::vector<NameSlot>;

    DirNames() = default;
    // Names from a listing; names that `previous` already gave to host names still present
    // keep them, so a directory never renumbers its entries within a run.
    DirNames(HostListing listing, const NameLookup* previous = nullptr);
    DirNames(const std::vector<std::string>& host_names, const NameLookup* previous = nullptr);
    // The names point into the text block: moved, never copied.
    DirNames(DirNames&&) = default;
    DirNames& operator=(DirNames&&) = default;
    DirNames(const DirNames&) = delete;
    DirNames& operator=(const DirNames&) = delete;

    // Sorted by host name.
    const std::vector<Name>& names() const { return names_; }
    const std::string* dos_of(std::string_view host) const;
    // The host name shown as this DOS name (upper case expected).
    const std::string_view* host_of(std::string_view dos) const;
    // Positions in names(), or none.
    std::size_t find_host(std::string_view host) const;
    std::size_t find_dos(std::string_view dos) const;
    // The positions of the host names equal to `name` when ASCII letters are compared without
    // case, in sorted order.
    std::vector<std::size_t> find_host_without_case(std::string_view name) const;
    std::optional<Entry> shown_as(std::string_view dos) const override;
    std::optional<Entry> named(std::string_view host) const override;
    std::vector<Entry> named_without_case(std::string_view name) const override;
    // What the names hold in memory, roughly.
    std::size_t bytes() const;
    // Whether a name given before was kept: then a fresh listing of the same host names may
    // name them otherwise.
    bool kept_given_names() const { return kept_; }
    // The host names' text, which names()'s host names point into, and the two tables, as
    // the name index keeps them.
    std::string_view text() const { return {text_.data(), text_.size()}; }
    const Slots& host_slots() const { return by_host_; }
    const Slots& dos_slots() const { return by_dos_; }

  private:
    std::vector<char> text_;
    std::vector<Name> names_;
    Slots by_host_; // hashed without case, so that case twins share their probes
    Slots by_dos_;
    bool kept_ = false;
};

} // namespace dos
