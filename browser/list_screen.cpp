// The two layouts of the browser window and the drawing of the list rows on them.
#include "browser/list_screen.h"

#include "browser/window_look.h"
#include "frame/ui/look.h"
#include "frame/ui/picture_format.h"

#include <algorithm>
#include <cstdio>

namespace browser {

namespace {

constexpr int KEY_COLOUR = 0x1E; // "/" and "F1" on the bottom frame

constexpr int FIRST_LIST_ROW = 5; // window rows 5 to 19
constexpr int BAR_COL = 3;        // the bar's first column

// Sizes are in window cells, while row and col place the window on the screen. bar_width leaves
// column 2 free for the arrows.
struct Layout {
    int rows, cols, row, col;
    int bar_width; // columns 3 to 30 or 53
};
constexpr Layout NARROW{25, 32, 1, 25, 28};
constexpr Layout WIDE{23, 55, 3, 13, 51};

const Layout& layout_of(bool wide) {
    return wide ? WIDE : NARROW;
}
// Asks the window that is open, not BROWSE_WIDE, so rows are built to the width of what is on the
// screen. Only the row count tells the layouts apart (25 against 23), so they must keep different
// heights.
bool is_wide(const Browser& b) {
    return b.window && b.window->def().rows == WIDE.rows;
}

ui::Element separator(int row, int cols, char left, char line, char right) {
    return ui::Paint{row, 1, WINDOW_COLOUR,
                     std::string(1, left) + ui::rep(line, cols - 2) + std::string(1, right)};
}

// A key and its word on the bottom frame, with a blank before, between and after them.
void legend(std::vector<ui::Element>& out, int row, int col, std::string_view key,
            std::string_view word) {
    // With "F1" and "HELP" at column 21, the blank goes to column 20, the key to 21 and 22, and "
    // HELP " to 23 to 28.
    const int k = static_cast<int>(key.size());
    out.push_back(ui::Paint{row, col - 1, WINDOW_COLOUR, " "});
    out.push_back(ui::Paint{row, col, KEY_COLOUR, std::string(key)});
    out.push_back(ui::Paint{row, col + k, WINDOW_COLOUR, " " + std::string(word) + " "});
}

// col is a window column: column 4 is index 1 of cells. The copy overwrites and never lengthens
// the string, so the text must end within the bar's width.
void place(std::string& cells, int col, std::string_view text) {
    std::copy(text.begin(), text.end(), cells.begin() + (col - BAR_COL));
}

// The remainder holds each number to two digits, so the separators stay in their columns.
std::string two(int v, const char* form) {
    char buf[8];
    std::snprintf(buf, sizeof buf, form, v % 100);
    return buf;
}

} // namespace

// The definition refers to the status fields inside b, so b must stay where it is for as long as a
// window made from it exists.
ui::ScreenDef layout_screen(Browser& b, bool wide) {
    const Layout& l = layout_of(wide);
    ui::ScreenDef d;
    d.kind = ui::Kind::Window;
    d.colour = WINDOW_COLOUR;
    d.rows = l.rows;
    // The shadow's column beside the frame; the row below it would be off the screen.
    d.cols = l.cols + 1;
    d.row = l.row;
    d.col = l.col;
    auto& e = d.elements;
    e.push_back(ui::Fill{1, 1, l.rows, l.cols, WINDOW_COLOUR});
    ui::append(e, ui::frame_box(1, 1, l.rows, l.cols, WINDOW_COLOUR));
    // Starts one row below the top and is l.rows - 1 long, so it ends level with the bottom frame.
    e.push_back(ui::Paint{2, l.cols + 1, ui::colour::SHADOW, std::string(1, ui::cp::FULL_BLOCK),
                          l.rows - 1});
    e.push_back(separator(4, l.cols, ui::cp::FRAME_DOUBLE_LEFT, ui::cp::DOUBLE_HORIZONTAL,
                          ui::cp::FRAME_DOUBLE_RIGHT));
    e.push_back(separator(20, l.cols, ui::cp::FRAME_SINGLE_LEFT, ui::cp::SINGLE_HORIZONTAL,
                          ui::cp::FRAME_SINGLE_RIGHT));
    const auto text = [&](int row, int col, const char* t) {
        e.push_back(ui::Paint{row, col, WINDOW_COLOUR, t});
    };
    // Keeps the address of v, so v must be a std::int64_t field itself; another integer type would
    // bind to a temporary that is gone after the call.
    const auto number = [&](int row, int col, const char* picture, const std::int64_t& v) {
        e.push_back(ui::PictureField{row, col, WINDOW_COLOUR, picture, &v});
    };
    // The counts end where their 3-cell fields end and take the blank cells before them, so
    // that a count of 1,000 or more shows its digits rather than a shortened figure.
    if (!wide) {
        text(2, 9, "Current Directory");
        // Shows just the first 28 characters of the directory, the room between the frames; the
        // wide layout gives it 49.
        e.push_back(ui::TextField{3, 3, WINDOW_COLOUR, 28, {b.DIR_FIELD.ref().data, 28}});
        text(21, 4, "Subdir Size :");
        number(21, 19, "@n11", b.SIZE_FIELD);
        text(22, 4, "Free Space  :");
        number(22, 19, "@n11", b.FREE_FIELD);
        text(23, 4, "Total Files :");
        number(23, 19, "@n11", b.FILES_FIELD);
        text(24, 4, "Files Tagged:");
        number(24, 19, "@n11", b.TAGGED_FIELD);
        legend(e, 25, 6, "/", "MENU");
        legend(e, 25, 21, "F1", "HELP");
    } else {
        e.push_back(ui::TextField{2, 4, WINDOW_COLOUR, 49, b.DIR_FIELD.ref()});
        text(3, 6, "NAME      EXT    SIZE       DATE     TIME  ATTR");
        text(21, 4, "Subdir Size:");
        number(21, 17, "@n11", b.SIZE_FIELD);
        text(21, 30, "Free Space:");
        number(21, 42, "@n11", b.FREE_FIELD);
        text(22, 4, "Total Files:");
        number(22, 17, "@n11", b.FILES_FIELD);
        text(22, 30, "Files Tagged:");
        // Nine cells from column 44 end at column 52, like the eleven from 42 in the row above.
        // Eleven here would cover the colon of the label, which stands in column 42.
        number(22, 44, "@n9", b.TAGGED_FIELD);
        legend(e, 23, 6, "/", "for MENU");
        legend(e, 23, 40, "F1", "for HELP");
    }
    e.push_back(ui::List{FIRST_LIST_ROW, BAR_COL, LIST_HEIGHT, l.bar_width, "DIRECTOR",
                         WINDOW_COLOUR, BAR_COLOUR});
    return d;
}

// Draws no list rows: the caller follows with DRAW_LIST, as SWITCH_LAYOUT does. The list position
// in b is untouched, so the same entries return in the new layout.
void open_layout(frame::Program& p, Browser& b) {
    close_layout(p, b);
    b.window = std::make_unique<ui::Screen>(layout_screen(b, p.BROWSE_WIDE() == 1));
    p.ui.OPEN_SCREEN(*b.window);
    p.ui.PLACE_CURSOR();
    b.list.emplace(p.ui, *b.window);
}

// The list was built on *b.window, so it goes before the window does. With nothing open this
// returns at once, which lets open_layout call it the first time.
void close_layout(frame::Program& p, Browser& b) {
    if (!b.window) return;
    b.list.reset();
    p.ui.CLOSE_SCREEN(*b.window);
    b.window.reset();
}

// Every column given here is a window column, matching the headings in layout_screen. A directory
// shows its kind in place of a size and leaves the tag cell blank.
std::string row_cells(const DirEntry& e, bool wide) {
    std::string cells(static_cast<std::size_t>(layout_of(wide).bar_width), ' ');
    if (!e.is_dir()) place(cells, 4, e.tag.padded());
    place(cells, 6, e.name.padded());
    place(cells, 16, e.ext.padded());
    place(cells, 21,
          e.is_dir() ? e.kind.padded()
                     : ui::format_picture("@n9", static_cast<std::int64_t>(e.length)));
    // The narrow string ends at column 30, so the date at column 32 would be written past its end.
    if (!wide) return cells;
    // The packed time has the hours from bit 11 up and the minutes in bits 5 to 10: 28064 gives 13
    // hours and 45 minutes.
    int hours = e.time >> 11;
    const int minutes = (e.time >> 5) & 0x3F;
    const bool pm = hours > 12;
    if (pm) hours -= 12;
    // The packed date has the day in bits 0 to 4, the month in 5 to 8 and the years since 1980
    // above: 7279 gives " 3-15-94".
    place(cells, 32, two((e.date >> 5) & 0x0F, "%2d-"));
    place(cells, 35, two(e.date & 0x1F, "%02d-"));
    place(cells, 38, two((e.date >> 9) + 80, "%2d"));
    place(cells, 42, two(hours, "%2d:"));
    place(cells, 45, two(minutes, "%02d"));
    place(cells, 47, pm ? "p" : "a");
    std::string attrs;
    if (e.attr & dos::attr::SYSTEM) attrs += 'S';
    if (e.attr & dos::attr::READ_ONLY) attrs += 'R';
    if (e.attr & dos::attr::HIDDEN) attrs += 'H';
    place(cells, 50, attrs);
    return cells;
}

// The cells of list row r: its entry's, or none past the rows in use.
ui::ListRow row_of(Browser& b, int r) {
    const int position = b.LIST_TOP + r - 1;
    // The second test matters while READ_DIR clears the screen: the list is already empty there,
    // but LIST_ROWS still has the former count.
    if (r > b.LIST_ROWS || position > b.entry_count()) return {};
    return {{BAR_COL, row_cells(b.at(position), is_wide(b))}};
}

void draw_row(frame::Program&, Browser& b, int r) {
    if (b.list) b.list->draw_row(r, row_of(b, r));
}

void place_bar(Browser& b) {
    if (b.list) b.list->place_bar(b.LIST_ROW);
}

// Changes the screen only, not the entry's tag, so the next draw_row of this row puts the entry's
// own tag back.
void mark_tag_cell(frame::Program&, Browser& b, char c) {
    if (b.list) b.list->draw_cell(b.LIST_ROW, {4, std::string(1, c)});
}

void SHOW_ARROWS(frame::Program&, Browser& b) {
    if (!b.list) return;
    const bool above = b.LIST_TOP > 1;
    // LIST_TOP + LIST_ROWS is the first position below the window. From top 1 with 15 rows that is
    // 16, so 15 entries give no arrow and 16 give one.
    const bool below = b.LIST_TOP + b.LIST_ROWS <= b.entry_count();
    b.list->draw_cell(1, {2, above ? std::string(1, ui::cp::ARROW_UP) : " "});
    b.list->draw_cell(LIST_HEIGHT, {2, below ? std::string(1, ui::cp::ARROW_DOWN) : " "});
}

// Move LIST_TOP before calling, because the row brought in is looked up through it. Only the sign
// of count is used, and the arrows are left to SHOW_ARROWS.
void scroll_list(frame::Program&, Browser& b, int count) {
    if (!b.list) return;
    if (count > 0)
        b.list->scroll_up(row_of(b, b.LIST_ROWS));
    else
        b.list->scroll_down(row_of(b, 1));
}

void DRAW_LIST(frame::Program& p, Browser& b) {
    const int row = b.LIST_ROW;
    // Only shortens the count for a short list. With 15 entries or more LIST_ROWS stays as it was,
    // so the caller must have set it, as JUMP does.
    if (b.entry_count() < LIST_HEIGHT) b.LIST_ROWS = b.entry_count();
    for (int r = 1; r <= LIST_HEIGHT; ++r) draw_row(p, b, r);
    // The window shows TAGGED_FIELD, so it is copied before SHOW_FIELDS. ENTER reads the count
    // back from this field, so the two must agree.
    b.TAGGED_FIELD = b.tagged_count;
    SHOW_ARROWS(p, b);
    p.ui.SHOW_FIELDS();
    b.LIST_ROW = row;
}

} // namespace browser
