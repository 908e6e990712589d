/*
 * Checks the time, date, ratio and method text that the lister works out from a member's raw
 * header fields, each against a table of inputs and expected results.
 */
#include "lister/reader/derived_values.h"

#include <gtest/gtest.h>

namespace {

// The hour starts at bit 11 and the minute at bit 5, with the seconds left at 0: 13:05 is 26624 +
// 160 = 26784.
constexpr std::uint16_t dos_time(int hour, int minute) {
    return static_cast<std::uint16_t>(hour << 11 | minute << 5);
}
// The year is kept as years since 1980 in seven bits, so 2107, stored as 127, is the last one.
constexpr std::uint16_t dos_date(int year, int month, int day) {
    return static_cast<std::uint16_t>((year - 1980) << 9 | month << 5 | day);
}

TEST(DerivedValues, TimeOfDayWithItsMark) {
    // The hour of noon is shown as 12 with 'a', 'p' begins with hour 13, and midnight is shown as
    // 0.
    const struct {
        int hour, minute, shown_hour;
        char mark;
    } cases[] = {
        {12, 30, 12, 'a'}, {13, 5, 1, 'p'}, {0, 10, 0, 'a'}, {23, 59, 11, 'p'}, {11, 5, 11, 'a'}};
    for (const auto& c : cases) {
        const lister::ClockTime t = lister::clock_time(dos_time(c.hour, c.minute));
        EXPECT_EQ(t.hour, c.shown_hour) << c.hour;
        EXPECT_EQ(t.minute, c.minute) << c.hour;
        EXPECT_EQ(t.mark, c.mark) << c.hour;
    }
}

TEST(DerivedValues, DateWithATwoDigitYear) {
    const struct {
        int year, month, day, shown_year;
    } cases[] = {{1991, 12, 25, 91}, {1999, 6, 1, 99}, {2003, 1, 3, 3},
                 {1980, 1, 1, 80},   {2000, 2, 29, 0}, {2107, 12, 31, 7}};
    for (const auto& c : cases) {
        const lister::CalendarDate d = lister::calendar_date(dos_date(c.year, c.month, c.day));
        EXPECT_EQ(d.year, c.shown_year) << c.year;
        EXPECT_EQ(d.month, c.month) << c.year;
        EXPECT_EQ(d.day, c.day) << c.year;
    }
}

TEST(DerivedValues, RatioRoundedHalfAwayFromZero) {
    // The ratio is the percentage saved: 1 of 8 saves 87.5, shown as 88, and 201 of 200 gives
    // -0.5, shown as -1. An unpacked size of 0 gives 100 whatever the packed size, and the last
    // case shows the lower limit.
    const struct {
        std::uint64_t packed, unpacked;
        std::int64_t ratio;
    } cases[] = {
        {6543, 12345, 47}, {0, 0, 100},      {5, 0, 100},
        {1, 8, 88},        {200, 100, -100}, {3, 200, 99},
        {201, 200, -1},    {199, 200, 1},    {0xFFFFFFFFFFFFFFFF, 1, -1000000000000000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lister::ratio(c.packed, c.unpacked), c.ratio) << c.packed << "/" << c.unpacked;
}

TEST(DerivedValues, MethodNames) {
    // Numbers without a name of their own, such as 9, 12 and 0xFFFF, share "RED" with 2 to 5.
    const std::pair<std::uint16_t, std::string_view> cases[] = {
        {0, "STO"}, {1, "SHR"}, {2, "RED"}, {3, "RED"}, {4, "RED"},  {5, "RED"},
        {6, "IMP"}, {7, "TOK"}, {8, "NEW"}, {9, "RED"}, {12, "RED"}, {0xFFFF, "RED"}};
    for (const auto& [method, name] : cases) EXPECT_EQ(lister::method_name(method), name) << method;
}

} // namespace
