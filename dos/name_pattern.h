// A DOS name pattern laid out once in the 8 + 3 fields of a directory entry, for matching
// the many names of one search.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace dos {

class NamePattern {
  public:
    // "*" fills the rest of its field with "?", and what follows it up to the dot (or the
    // end) is ignored; characters beyond a field's width are ignored too.
    explicit NamePattern(std::string_view pattern);
    bool matches(std::string_view name) const;
    bool matches_everything() const { return everything_; }
    // Without "*" or "?": the one DOS name it can match.
    const std::optional<std::string>& exact_name() const { return exact_; }

  private:
    std::array<char, 11> fields_;
    bool everything_ = true;
    std::optional<std::string> exact_;
};

} // namespace dos
