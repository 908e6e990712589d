// The DOS names of one host directory: plain 8.3 names and aliases, built from the sorted
// listing so that the same contents give the same names in every run.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dos {

class DirNames {
  public:
    struct Name {
        std::string host;
        std::string dos;
    };

    DirNames() = default;
    // Names from a listing; names that `previous` already gave to host names still present
    // keep them, so a directory never renumbers its entries within a run.
    DirNames(std::vector<std::string> host_names, const DirNames* previous = nullptr);
    // The lookup tables point into the names: moved, never copied.
    DirNames(DirNames&&) = default;
    DirNames& operator=(DirNames&&) = default;
    DirNames(const DirNames&) = delete;
    DirNames& operator=(const DirNames&) = delete;

    // Sorted by host name.
    const std::vector<Name>& names() const { return names_; }
    const std::string* dos_of(std::string_view host) const;
    // The host name shown as this DOS name (upper case expected).
    const std::string* host_of(std::string_view dos) const;

  private:
    std::vector<Name> names_;
    std::unordered_map<std::string_view, std::size_t> by_host_;
    std::unordered_map<std::string_view, std::size_t> by_dos_;
};

} // namespace dos
