// What the listing shows for a member's DOS time and date words, its sizes and its method.
#pragma once

#include <cstdint>
#include <string_view>

namespace lister {

struct ClockTime {
    int hour = 0; // 0 to 12 with "a", 1 to 19 with "p"
    int minute = 0;
    char mark = 'a';
};
ClockTime clock_time(std::uint16_t time); // seconds are not shown

struct CalendarDate {
    int month = 0;
    int day = 0;
    int year = 0; // two digits: 1980 is 80, 2003 is 3
};
CalendarDate calendar_date(std::uint16_t date);

// The space saved in per cent, rounded half away from zero: 100 for an empty member,
// negative for one that grew.
std::int64_t ratio(std::uint64_t packed, std::uint64_t unpacked);

// "STO", "SHR", "IMP", "TOK", "NEW", and "RED" for every other method.
std::string_view method_name(std::uint16_t method);

} // namespace lister
