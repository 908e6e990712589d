// Numeric pictures of display-only fields: "@n9" (9 wide), "@n3.1" (one decimal, the value
// counted in tenths), "@n7," (thousands grouped with commas). Right-aligned; a value too wide
// for its picture shows as a row of '#'.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ui {

std::string format_picture(std::string_view picture, std::int64_t value);

} // namespace ui
