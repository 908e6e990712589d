#include "lister/reader/derived_values.h"

#include <algorithm>
#include <array>
#include <utility>

namespace lister {

ClockTime clock_time(std::uint16_t time) {
    ClockTime t;
    t.hour = (time & 0xF800) >> 11;
    t.minute = (time & 0x07E0) >> 5;
    if (t.hour > 12) {
        t.hour -= 12;
        t.mark = 'p';
    }
    return t;
}

CalendarDate calendar_date(std::uint16_t date) {
    // A DOS date reaches 2107; the modulus keeps 2100 to 2107 at two digits as well.
    return {(date & 0x01E0) >> 5, date & 0x001F, (((date & 0xFE00) >> 9) + 80) % 100};
}

std::int64_t ratio(std::uint64_t packed, std::uint64_t unpacked) {
    if (unpacked == 0) return 100;
    // 100 - 100 x packed / unpacked, worked in whole numbers so that a half rounds away from
    // zero exactly (a floating-point 1.005 x 100 falls short of 100.5).
    using wide = __int128;
    const wide saved = 100 * (static_cast<wide>(unpacked) - static_cast<wide>(packed));
    const wide magnitude = saved < 0 ? -saved : saved;
    const wide rounded = (2 * magnitude + unpacked) / (2 * static_cast<wide>(unpacked));
    // Held far inside the 64-bit range; no column shows that many digits anyway.
    constexpr wide LOWEST = -1'000'000'000'000'000;
    return static_cast<std::int64_t>(saved < 0 ? std::max(-rounded, LOWEST) : rounded);
}

std::string_view method_name(std::uint16_t method) {
    static constexpr std::array<std::pair<std::uint16_t, std::string_view>, 5> NAMES{
        {{0, "STO"}, {1, "SHR"}, {6, "IMP"}, {7, "TOK"}, {8, "NEW"}}};
    const auto known =
        std::ranges::find(NAMES, method, &std::pair<std::uint16_t, std::string_view>::first);
    return known == NAMES.end() ? "RED" : known->second;
}

} // namespace lister
