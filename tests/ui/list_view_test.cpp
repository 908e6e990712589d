// A list field's rows, its bar and its one-line scrolls, as the screen shows them.
#include "frame/ui/list_view.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

constexpr int WINDOW = 0x1F, BAR = 0x30, MARK = 0x1E;

// A window at row 3, column 10 whose list has 3 rows on window rows 2-4, columns 4-9; the
// rows show "<letter>" at column 4 and a mark in its own colour at column 6, and an arrow
// cell at column 2 lies beside them.
struct ListViewTest : UiTest {
    ui::Screen window{[] {
        ui::ScreenDef d = dialog(5, 12, 3, 10);
        d.colour = WINDOW;
        d.elements.push_back(ui::Fill{1, 1, 5, 12, WINDOW});
        d.elements.push_back(ui::List{2, 4, 3, 6, "", ui::UNDER, BAR});
        return d;
    }()};
    ListViewTest() { ui.OPEN_SCREEN(window); }

    static ui::ListRow row(char letter) { return {{4, std::string(1, letter)}, {6, "*", MARK}}; }
    // Screen row of list row r; the area runs from screen column 13 to 18.
    static int at(int r) { return 3 + r; }
    std::string shown(int r) const { return text(at(r), 13, 6); }
};

TEST_F(ListViewTest, RowsAndTheBarInTheirColours) {
    ui::ListView list(ui, window);
    for (int r = 1; r <= 3; ++r) list.draw_row(r, row(static_cast<char>('A' + r - 1)));
    list.place_bar(2);
    EXPECT_EQ(shown(1), "A *   ");
    EXPECT_EQ(attr(at(1), 13), WINDOW);
    EXPECT_EQ(attr(at(1), 15), MARK);
    for (int c = 13; c <= 18; ++c) EXPECT_EQ(attr(at(2), c), BAR) << c;
    EXPECT_EQ(attr(at(2), 12), WINDOW); // the bar covers the area only

    list.place_bar(3); // the row it left gets its own colours back
    EXPECT_EQ(attr(at(2), 13), WINDOW);
    EXPECT_EQ(attr(at(2), 15), MARK);
    EXPECT_EQ(attr(at(3), 15), BAR);

    list.draw_row(3, {}); // a row without cells is blank, under the bar still
    EXPECT_EQ(shown(3), "      ");
    EXPECT_EQ(attr(at(3), 13), BAR);
    list.draw_cell(1, {2, std::string(1, ui::cp::ARROW_UP)});
    EXPECT_EQ(text(at(1), 11, 1), std::string(1, ui::cp::ARROW_UP));
    list.place_bar(0);
    EXPECT_EQ(attr(at(3), 13), WINDOW);
}

// Each scroll moves the rows already drawn and draws only the one it brings in: a cell
// written on the screen beside the row descriptions moves along with its row.
TEST_F(ListViewTest, AOneLineScrollMovesTheRowsAndDrawsOne) {
    struct Case {
        const char* what;
        bool up;
        int bar;
        const char* rows[3];
        int marker_row; // where the stray cell put on row 2 ends up
    };
    const Case cases[] = {
        {"Down on the last row", true, 3, {"B!*   ", "C *   ", "D *   "}, 1},
        {"Up on the first row", false, 1, {"D *   ", "A *   ", "B!*   "}, 3},
    };
    for (const Case& c : cases) {
        ui::ListView list(ui, window);
        for (int r = 1; r <= 3; ++r) list.draw_row(r, row(static_cast<char>('A' + r - 1)));
        list.place_bar(c.bar);
        con.screen().put(at(2), 14, pc::Cell{'!', WINDOW});
        if (c.up)
            list.scroll_up(row('D'));
        else
            list.scroll_down(row('D'));
        for (int r = 1; r <= 3; ++r) EXPECT_EQ(shown(r), c.rows[r - 1]) << c.what << " " << r;
        EXPECT_EQ(text(at(c.marker_row), 14, 1), "!") << c.what;
        // The bar stayed on its row, over the new one; no other row took its colour along.
        for (int r = 1; r <= 3; ++r) {
            EXPECT_EQ(attr(at(r), 13), r == c.bar ? BAR : WINDOW) << c.what << " " << r;
            EXPECT_EQ(attr(at(r), 15), r == c.bar ? BAR : MARK) << c.what << " " << r;
        }
        list.place_bar(2);
        EXPECT_EQ(attr(at(c.bar), 15), MARK) << c.what;
    }
}

} // namespace
} // namespace uitest
