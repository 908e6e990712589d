// The command interpreter's environment: names looked up without case (DOS upper-cases the
// names it sets), kept in the order they were set.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dos {

class Environment {
  public:
    using Entry = std::pair<std::string, std::string>;

    // The environment this program was started with.
    static Environment from_host();

    const std::string* get(std::string_view name) const;
    // An empty value removes the name.
    void set(std::string_view name, std::string_view value);
    const std::vector<Entry>& entries() const { return entries_; }
    // "NAME=value" strings for a program's start.
    std::vector<std::string> strings() const;

  private:
    std::vector<Entry> entries_;
};

} // namespace dos
