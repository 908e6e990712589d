// Menus: the bar's movement over two columns and its edge rules, letters, descriptions.
#include "ui_fixture.h"

#include "common/fixed_text.h"

#include <vector>

namespace uitest {
namespace {

// Two columns of three items, like the option menus: items 1-3 at column 5, 4-6 at column 30.
struct TwoColumns : UiTest {
    // Must stand before screen, whose initialiser calls make() and takes a reference to it.
    qix::FixedText<20> choice;
    ui::Screen screen{make(false)};

    // The window starts at screen column 1, so item columns are screen columns as well, while
    // window row r is screen row 5 + r - 1. The fill's 0x1F differs from the bar's 0x30, by which
    // bar() finds the item.
    ui::ScreenDef make(bool on_letter) {
        ui::ScreenDef d;
        d.rows = 10;
        d.cols = 60;
        d.row = 5;
        d.col = 1;
        d.elements.push_back(ui::Fill{1, 1, 10, 60, 0x1F});
        ui::Menu m{"",
                   choice.ref(),
                   {item(2, 5, "Alpha"), item(3, 5, "Beta"), item(4, 5, " blank"),
                    item(2, 30, "Another"), item(3, 30, "Bravo"), item(4, 30, "Charlie")}};
        m.choose_on_letter = on_letter;
        d.elements.push_back(m);
        return d;
    }
    // The item under the bar, 1-based, read from the screen; 0 if none.
    int bar() {
        // Repeats the item positions given in make(); the two have to be changed together.
        const int rows[] = {2, 3, 4, 2, 3, 4}, cols[] = {5, 5, 5, 30, 30, 30};
        // Becomes -1 once a second item has the bar's colour, so two bars at once fail the
        // comparison instead of passing as one of them.
        int found = 0;
        for (int i = 0; i < 6; ++i)
            if (attr(5 + rows[i] - 1, cols[i]) == 0x30) found = found ? -1 : i + 1;
        return found;
    }
};

TEST_F(TwoColumns, MovementAndEdgeRules) {
    struct Step {
        int key;
        int bar;
    };
    // Each step starts where the one before left the bar. From 2, RIGHT goes to 5 in the same row;
    // from 5 there is nothing to the right, so it drops to 6. From 5, 'B' wraps past 6 and 1 to 2.
    // A blank finds nothing, although item 3 starts with one.
    const std::vector<Step> steps = {
        {key::DOWN, 2}, {key::RIGHT, 5}, {key::RIGHT, 6},     // no item right: column bottom
        {key::UP, 5},   {key::LEFT, 2},  {key::LEFT, 1},      // no item left: column top
        {key::END, 6},  {key::HOME, 1},  {key::SHIFT_TAB, 6}, // wraps
        {key::TAB, 1},  {key::TAB, 2},   {'b', 5},            // letters go forward, wrapping
        {'B', 2},       {'a', 4},        {'A', 1},
        {'c', 6},       {' ', 6},        {'z', 6},
        {key::F5, 6}, // no item: the bar stays
    };
    ui.OPEN_SCREEN(screen);
    // F9 ends the input without choosing, so the bar can be read from the screen after a single
    // key. One call serves all the steps.
    ui.ALERT_KEYS(key::F9);
    for (const Step& s : steps) {
        con.keys({s.key, key::F9});
        ui.ACCEPT_INPUT();
        // Shows that the step's own key did not end the input, which would leave F9 queued and
        // shift the steps after it.
        ASSERT_EQ(ui.LAST_KEY(), key::F9);
        EXPECT_EQ(bar(), s.bar) << "after key " << s.key;
    }
}

TEST_F(TwoColumns, UpOnTheTopItemBacksOutAndDownOnTheBottomChooses) {
    ui.OPEN_SCREEN(screen);
    // The bar starts on item 1. Backing out reports choice 0 and leaves the bar there for the next
    // input.
    con.keys({key::UP});
    ui.ACCEPT_INPUT();
    EXPECT_EQ(ui.LAST_CHOICE(), 0);
    EXPECT_EQ(ui.LAST_KEY(), key::UP);
    // Two DOWNs reach item 3, the bottom of its column, and the third chooses it. The bar does not
    // go on to the second column.
    con.keys({key::DOWN, key::DOWN, key::DOWN});
    ui.ACCEPT_INPUT();
    EXPECT_EQ(ui.LAST_CHOICE(), 3);
    EXPECT_EQ(ui.LAST_KEY(), key::DOWN);
    EXPECT_EQ(choice, " blank");
}

TEST_F(TwoColumns, TheBarStartsOnTheItemNamedByTheVariable) {
    // Set before the screen is made and opened, so that the bar begins on item 5.
    choice = "Bravo";
    ui::Screen s(make(false));
    ui.OPEN_SCREEN(s);
    con.keys({key::ENTER});
    ui.ACCEPT_INPUT();
    EXPECT_EQ(ui.LAST_CHOICE(), 5);
}

TEST_F(TwoColumns, AChooseOnLetterMenuChoosesAtOnce) {
    ui::Screen s(make(true));
    ui.OPEN_SCREEN(s);
    // No ENTER follows: the letter alone ends the input and is what LAST_KEY reports.
    con.type("c");
    ui.ACCEPT_INPUT();
    EXPECT_EQ(ui.LAST_CHOICE(), 6);
    EXPECT_EQ(ui.LAST_KEY(), 'c');
    EXPECT_EQ(choice, "Charlie");
}

// The browser's command bar: one row of items with their own letters and descriptions.
TEST_F(UiTest, ItemLettersAndTheDescriptionLine) {
    ui::ScreenDef d;
    d.rows = 2;
    d.cols = 80;
    d.row = 1;
    d.col = 1;
    d.elements.push_back(ui::Fill{1, 1, 2, 80, 0x70});
    ui::Menu m{"", {}, {}};
    // A letter of 0 stands for the first letter of the text; 'Z' and 'I' replace it. The two
    // colours are those of an item without and with the bar.
    m.items = {ui::MenuItem{1, 2, 0x70, 0x07, "Dir", "TDIR", 0, "Directory maintenance"},
               ui::MenuItem{1, 6, 0x70, 0x07, "to-Zip", "BRWS", 'Z', "Convert compressed files"},
               ui::MenuItem{1, 13, 0x70, 0x07, "drIve", "TDR", 'I', "Change active disk drive"}};
    m.choose_on_letter = true;
    m.description_row = 2;
    m.description_col = 3;
    m.description_colour = 0x70;
    d.elements.push_back(m);
    ui::Screen s(d);
    ui.OPEN_SCREEN(s);
    ui.ALERT_KEYS(key::F9);
    con.keys({key::RIGHT, key::RIGHT, key::F9});
    ui.ACCEPT_INPUT();
    EXPECT_EQ(text(2, 3, 25), "Change active disk drive ");
    EXPECT_EQ(attr(1, 13), 0x07);
    EXPECT_EQ(attr(1, 6), 0x70);
    con.type("d"); // "drIve" is chosen by I, not by its first letter
    ui.ACCEPT_INPUT();
    EXPECT_EQ(ui.LAST_CHOICE(), 1);
    // The four blanks at the end show that the shorter description wiped the tail of the longer
    // one shown before.
    EXPECT_EQ(text(2, 3, 25), "Directory maintenance    ");
    // Chosen by its own letter, though the text "to-Zip" begins with another.
    con.type("z");
    ui.ACCEPT_INPUT();
    EXPECT_EQ(ui.LAST_CHOICE(), 2);
}

TEST_F(UiTest, TheDescriptionLineIsCutAtTheWindowsEdge) {
    // Dots under the window show which cells the description writes. The window has no fill, so
    // they stay visible in it.
    ui.SHOW_TEXT(2, 1, std::string(80, '.'));
    const pc::TextScreen before = con.screen();
    ui::ScreenDef d;
    d.rows = 2;
    d.cols = 20;
    d.row = 1;
    d.col = 1;
    ui::Menu m{
        "", {}, {ui::MenuItem{1, 2, 0x70, 0x07, "Dir", "", 0, "Far longer than the window"}}};
    m.description_row = 2;
    m.description_col = 3;
    m.description_colour = 0x70;
    d.elements.push_back(m);
    ui::Screen s(d);
    ui.OPEN_SCREEN(s);
    ui.ALERT_KEYS(key::F9);
    con.keys({key::F9});
    ui.ACCEPT_INPUT();
    // From column 3 to the window's edge at 20 there are 18 cells, enough for "Far longer than
    // th". Columns 1, 2, 21 and 22 keep their dots.
    EXPECT_EQ(text(2, 1, 22), "..Far longer than th..");
    ui.CLOSE_SCREEN(s);
    // Compares the whole row, so a cell written beyond the window and not put back would show up.
    for (int c = 1; c <= pc::COLS; ++c) EXPECT_EQ(con.screen().get(2, c), before.get(2, c)) << c;
}

} // namespace
} // namespace uitest
