// What the few lookups of a program that names its files need of a directory's DOS names,
// answered by the listing in memory or by the directory's name index on disk alike.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace dos {

class NameLookup {
  public:
    struct Entry {
        std::string_view host;
        std::string_view dos;
        std::uint8_t kind = 0; // the d_type the host gave
    };
    virtual ~NameLookup() = default;
    // The entry shown as this DOS name (upper case expected).
    virtual std::optional<Entry> shown_as(std::string_view dos) const = 0;
    // The entry of this host name.
    virtual std::optional<Entry> named(std::string_view host) const = 0;
    // The entries whose host names equal `name` when ASCII letters are compared without
    // case, in host name order.
    virtual std::vector<Entry> named_without_case(std::string_view name) const = 0;
};

} // namespace dos
