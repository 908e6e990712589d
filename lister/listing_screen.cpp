/*
 * Builds the fixed screen of the listing and draws the members into it. The definition keeps
 * references and pointers to the Listing's own fields, so the Listing must stay in place while its
 * screen is in use. Rows, arrows and bar are drawn directly through the ListView, while the totals
 * are copied into the fields and shown by the window layer. The heading and the member cells use
 * the same column numbers and have to be changed together.
 */
#include "lister/listing_screen.h"

#include "frame/ui/look.h"
#include "frame/ui/picture_format.h"
#include "lister/reader/derived_values.h"
#include "lister/reader/name_split.h"

#include <cstdio>

namespace lister {

namespace {

constexpr int COLOUR = ui::colour::WINDOW;
constexpr int ROWS = 23, COLS = 80;
constexpr int FIRST_ROW = 5; // the window's rows 5 to 19 (screen rows 7 to 21) hold the list
constexpr int BAR_COL = 4;   // the bar covers columns 4 to 79
constexpr int ARROW_COL = 2;

std::string line(char left, char middle, char right) {
    return std::string(1, left) + ui::rep(middle, COLS - 2) + std::string(1, right);
}

void legend(std::vector<ui::Element>& e, int col, std::string key, int word_col, std::string word) {
    e.push_back(ui::Paint{ROWS, col, ui::colour::LEGEND_KEY, std::move(key)});
    e.push_back(ui::Paint{ROWS, word_col, ui::colour::LEGEND_WORD, std::move(word)});
}

// Two digits, a blank for a leading zero, then the separator (" 1-", "12:").
std::string two(int value, const char* form) {
    char buf[16];
    // The remainder keeps the number to two digits: 2024 with "%2d" gives "24", and 5 with "%02d-"
    // gives "05-".
    std::snprintf(buf, sizeof buf, form, value % 100);
    return buf;
}

// The space saved in two digits and "%"; a ratio of 100 or below -9 takes the whole
// column as a number ("100", "-12") in the shortened form of every other number.
std::string ratio_text(std::int64_t r) {
    // 7 gives " 7%" and, below, -9 gives "-9%": both fill the three columns exactly.
    if (r >= 0 && r <= 99) return two(static_cast<int>(r), "%2d%%");
    if (r >= -9 && r < 0) return std::to_string(r) + "%";
    return ui::fit_number(r, 3);
}

} // namespace

ui::ScreenDef listing_screen(Listing& l) {
    ui::ScreenDef d;
    d.kind = ui::Kind::Window;
    d.colour = COLOUR;
    d.rows = ROWS;
    d.cols = COLS;
    d.row = 3;
    d.col = 1;
    d.help = "LISTIT";
    auto& e = d.elements;
    const auto text = [&](int row, int col, std::string t) {
        e.push_back(ui::Paint{row, col, COLOUR, std::move(t)});
    };
    // The field keeps the address of v, so pass a field of the Listing; a temporary would leave
    // the pointer dangling.
    const auto number = [&](int col, const char* picture, const std::int64_t& v) {
        e.push_back(ui::PictureField{21, col, COLOUR, picture, &v});
    };
    e.push_back(ui::Fill{1, 1, ROWS - 1, COLS, COLOUR});
    e.push_back(ui::Fill{ROWS, 1, 1, COLS, ui::colour::LEGEND_WORD});
    const std::string title = "Zip Listing";
    constexpr int TITLE_COL = 36;
    // Between the corners stand 34 bars, 11 columns for the title and 33 bars, 80 columns in all.
    // A title of another length needs both 11s changed.
    text(1, 1,
         std::string(1, ui::cp::DOUBLE_TOP_LEFT) +
             ui::rep(ui::cp::DOUBLE_HORIZONTAL, TITLE_COL - 2) + ui::skip(11) +
             ui::rep(ui::cp::DOUBLE_HORIZONTAL, COLS - TITLE_COL - 11) +
             std::string(1, ui::cp::DOUBLE_TOP_RIGHT));
    text(1, TITLE_COL, title);
    // The sides run for 20 rows, 2 to 21. The dividers on rows 4 and 20 come later in the list
    // because they replace the sides there.
    e.push_back(ui::Paint{2, 1, COLOUR,
                          std::string(1, ui::cp::DOUBLE_VERTICAL) + ui::skip(COLS - 2) +
                              std::string(1, ui::cp::DOUBLE_VERTICAL),
                          ROWS - 3});
    text(4, 1,
         line(ui::cp::DOUBLE_DOUBLE_LEFT, ui::cp::DOUBLE_HORIZONTAL, ui::cp::DOUBLE_DOUBLE_RIGHT));
    text(20, 1,
         line(ui::cp::DOUBLE_SINGLE_LEFT, ui::cp::SINGLE_HORIZONTAL, ui::cp::DOUBLE_SINGLE_RIGHT));
    text(22, 1,
         line(ui::cp::DOUBLE_BOTTOM_LEFT, ui::cp::DOUBLE_HORIZONTAL, ui::cp::DOUBLE_BOTTOM_RIGHT));
    e.push_back(ui::TextField{2, 3, COLOUR, 12, l.NAME_FIELD.ref()});
    text(2, 16, "is ");
    e.push_back(ui::TextField{2, 19, COLOUR, 15, l.KIND_FIELD.ref()});
    text(3, 4, std::string(1, ui::cp::CHECK_MARK));
    text(3, 5, "  NAME    EXT   SIZE   LENGTH   DATE   TIME  RATIO METHOD PATH");
    number(6, "@n3", l.CURRENT_FIELD);
    text(21, 10, "of ");
    number(13, "@n3", l.COUNT_FIELD);
    text(21, 17, "Files");
    text(21, 27, "Files Tagged");
    number(40, "@n3", l.TAGGED_FIELD);
    text(21, 48, "Uncompressed Size");
    number(66, "@n10,", l.TOTAL_FIELD);
    legend(e, 4, "\x18\x19", 7, "Move");
    legend(e, 14, "Enter", 20, "Select");
    legend(e, 29, "Esc", 33, "Back");
    legend(e, 40, "F1", 43, "Help");
    legend(e, 50, "Space", 56, "Tag");
    legend(e, 62, "R", 64, "Run");
    legend(e, 70, "V", 72, "View");
    // 15 rows from row 5 and 76 columns from column 4 end at row 19 and column 79, inside the
    // frame.
    e.push_back(ui::List{FIRST_ROW, BAR_COL, PAGE, COLS - BAR_COL, "LISTIT", COLOUR});
    return d;
}

// Each cell is a window column and its text. Sizes are capped at INT64_MAX before the cast, since
// a larger unsigned value would turn negative. The path's 18 characters from column 62 end at 79,
// the bar's last column.
ui::ListRow member_row(const Member& m) {
    const NameFields f = split_name(m.shown_name());
    const ClockTime t = clock_time(m.time);
    const CalendarDate d = calendar_date(m.date);
    return {
        {4, std::string(1, m.tag)},
        {6, std::string(f.name.sub(1, 8))},
        {15, std::string(f.extension.padded())},
        {19, ui::format_picture(
                 "@n7,", static_cast<std::int64_t>(std::min<std::uint64_t>(m.packed, INT64_MAX)))},
        {27, ui::format_picture("@n7,", static_cast<std::int64_t>(
                                            std::min<std::uint64_t>(m.unpacked, INT64_MAX)))},
        {35, two(d.month, "%2d-")},
        {38, two(d.day, "%02d-")},
        {41, two(d.year, "%2d")},
        {44, two(t.hour, "%2d:")},
        {47, two(t.minute, "%02d")},
        {49, std::string(1, t.mark)},
        {51, ratio_text(ratio(m.packed, m.unpacked))},
        {57, std::string(method_name(m.method))},
        {62, std::string(f.path.sub(1, 18))},
    };
}

void show_arrows(Listing& l, ui::ListView& list) {
    const bool above = l.top > 1;
    // With 20 members and 15 rows, top 1 gives 15 < 20 and an arrow; top 6 gives 20 < 20 and none.
    // A blank is then drawn to wipe the old arrow.
    const bool below = l.top + l.page_rows - 1 < l.count();
    list.draw_cell(1, {ARROW_COL, std::string(1, above ? ui::cp::ARROW_UP : ' ')});
    list.draw_cell(PAGE, {ARROW_COL, std::string(1, below ? ui::cp::ARROW_DOWN : ' ')});
}

void draw_page(Listing& l, ui::ListView& list) {
    // Rows after page_rows are drawn empty without calling at(), so top + page_rows - 1 must not
    // pass the member count.
    for (int r = 1; r <= PAGE; ++r)
        list.draw_row(r, r <= l.page_rows ? member_row(l.at(l.top + r - 1)) : ui::ListRow{});
    show_arrows(l, list);
    list.place_bar(l.row);
}

void show_totals(frame::Program& p, Listing& l) {
    // The count and the total were set once when the archive was read; these two change from key
    // to key.
    l.CURRENT_FIELD = l.current;
    l.TAGGED_FIELD = l.tagged;
    p.ui.SHOW_FIELDS();
}

} // namespace lister
