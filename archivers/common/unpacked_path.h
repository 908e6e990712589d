// A stored name as the unpackers read it, as the tools they stand beside do: a leading "/" or
// drive is dropped, so the name lands inside the destination all the same.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace archivers {

// The path below the destination (archivers/common/member_guard.h); "" when the name is the
// destination itself ("", ".", "./", "//"); nullopt for a ".." component.
std::optional<std::string> unpacked_path(std::string_view raw);

} // namespace archivers
