// The DOS names of one host directory: plain 8.3 names and aliases, built from the sorted
// listing so that the same contents give the same names in every run. The host names lie in
// one block of text and the lookups are flat tables of positions, so a directory of 100,000
// names costs a handful of allocations, not hundreds of thousands.
#pragma once

#include "dos/dos_name.h"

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

class DirNames {
  public:
    struct Name {
        std::string_view host;
        std::string dos; // at most 12 characters, so it lives inside the string
        std::uint8_t kind = 0;
        std::uint32_t listed = 0; // its place in the listing as read
    };
    static constexpr std::size_t none = static_cast<std::size_t>(-1);
    // The lookups: open addressing over positions + 1 (0 is a free slot), each with the high
    // bits of its key's hash, so that a probe reads only the names whose bits agree; the size
    // is a power of two at least twice the number of names.
    struct Slot {
        std::uint32_t place;
        std::uint32_t tag;
    };
    using Slots = std::vector<Slot>;

    DirNames() = default;
    // Names from a listing; names that `previous` already gave to host names still present
    // keep them, so a directory never renumbers its entries within a run.
    DirNames(HostListing listing, const DirNames* previous = nullptr);
    DirNames(const std::vector<std::string>& host_names, const DirNames* previous = nullptr);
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
    // What the names hold in memory, roughly.
    std::size_t bytes() const;

  private:
    std::vector<char> text_;
    std::vector<Name> names_;
    Slots by_host_; // hashed without case, so that case twins share their probes
    Slots by_dos_;
};

} // namespace dos
