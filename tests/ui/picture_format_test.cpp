// Number pictures, and numbers that do not fit their field: shortened, never a wrong figure.
#include "frame/ui/picture_format.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

struct Case {
    const char* picture;
    std::int64_t value;
    const char* shown;
};

const Case CASES[] = {
    {"@n9", 1234, "     1234"},
    {"@n3", 7, "  7"},
    {"@n02", 3, "03"},         // a day or a minute
    {"@n2", 3, " 3"},          // a month or an hour
    {"@n7,", 6543, "  6,543"}, // the lister's ###,##9
    {"@n7,", 999999, "999,999"},
    {"@n10,", 12345678, "12,345,678"},
    {"@n3.1", 125, " 12"}, // tenths: too wide for 3, so the decimals go
    {"@n4.1", 12345, "1234"},
    {"@n3.1", 12345, " 1k"},
    {"@n4.1", 125, "12.5"},
    {"@n4.1", -5, "-0.5"},
    {"@n3", -12, "-12"},
    {"@n7,", 1000000, "   1.0M"}, // does not fit: one to three digits and a unit
    {"@n7,", 1234567, "   1.2M"},
    {"@n7,", 1999999, "   1.9M"}, // cut, not rounded: never larger than it is
    {"@n3", 70123, "70k"},
    {"@n3", 1234, " 1k"}, // "1.2k" is too wide
    {"@n4", 3123456789, "3.1G"},
    {"@n11,", 123456789012, "       123G"},
    {"@n4", -12345, "-12k"},
    {"@n3", -1234567, "-1M"},
    {"###,##9", 6543, "  6,543"}, // the form itself
    {"###,##9", 0, "      0"},
    {"##,###,##9", 12345678, "12,345,678"},
    {"##,###,##9", 123456789, "      123M"},
    {"99", 3, "03"},
    {"#9", 3, " 3"},
    {"##9.9", 125, " 12.5"},
    {"@n02", -3, "-3"}, // the zeros go before the number is shortened
    {"@n2", 100, "##"}, // nothing shorter fits: a visible overflow, not a wrong figure
    {"@n2", -12, "##"},
    {"@n4", INT64_MIN, " -9E"},
    {"@n4", INT64_MAX, "9.2E"},
};

TEST(PictureFormat, NumbersFitTheirFields) {
    for (const Case& c : CASES)
        EXPECT_EQ(ui::format_picture(c.picture, c.value), c.shown) << c.picture << " " << c.value;
    EXPECT_EQ(ui::fit_number(70123, 3), "70k");
}

TEST_F(UiTest, ShowTextWritesANumberInItsPicture) {
    ui.SET_COLOUR(15, 1);
    ui.SHOW_TEXT(3, 10, 12345, "@n7,");
    EXPECT_EQ(text(3, 10, 7), " 12,345");
    EXPECT_EQ(attr(3, 10), 0x1F);
}

} // namespace
} // namespace uitest
