// The cases every screen of the system leans on: backing out of a dialog, accepting a whole
// dialog, letter selection in a menu, alerted keys, windows over the background, F1.
#include "ui_fixture.h"

#include "common/fixed_text.h"

#include <array>
#include <vector>

namespace uitest {
namespace {

using qix::FixedText;

// A five-field dialog: placeholder, three entries, placeholder.
struct FiveFieldDialog : UiTest {
    // Has to stay declared before screen, whose initialiser calls make() and takes references to
    // these entries.
    std::array<FixedText<20>, 3> vars{FixedText<20>("one"), FixedText<20>("two"),
                                      FixedText<20>("three")};
    ui::Screen screen{make()};

    ui::ScreenDef make() {
        ui::ScreenDef d = dialog(6, 30, 5, 10, " Names ");
        // Fields count from 1 in the order they are added: this placeholder is 1, the entries are
        // 2 to 4 and the closing placeholder is 5. The loop in run() relies on 1 and 5.
        d.elements.push_back(ui::Placeholder{});
        for (int i = 0; i < 3; ++i) d.elements.push_back(entry(2 + i, 3, vars[i].ref()));
        d.elements.push_back(ui::Placeholder{});
        return d;
    }

    enum class End { Cancelled, Committed };
    std::vector<int> handled;

    // The standard dialog loop, recording the fields it handles.
    End run() {
        ui.OPEN_SCREEN(screen);
        ui.SHOW_FIELDS();
        ui.PLACE_CURSOR();
        for (;;) {
            ui.ALERT_KEYS();
            ui.ALERT_KEYS(key::CTRL_ENTER);
            ui.ALERT_KEYS(key::ESC);
            ui.ACCEPT_INPUT();
            // Esc in a later field cancels before anything is recorded. When backing out has
            // reached field 1, the handling loop below records the 1 first and then cancels.
            if (ui.LAST_KEY() == key::ESC && ui.LAST_FIELD() != 1) return End::Cancelled;
            // Normally the range is the one field just completed. Ctrl-Enter widens it to the last
            // field, so that fields the user never visited are handled too.
            int first = ui.LAST_FIELD(), last = ui.LAST_FIELD();
            if (ui.LAST_KEY() == key::CTRL_ENTER) {
                ui.STORE_FIELDS();
                first = ui.CURRENT_FIELD();
                last = ui.FIELD_COUNT();
            }
            for (int f = first; f <= last; ++f) {
                handled.push_back(f);
                if (f == 1 && ui.LAST_KEY() == key::ESC) return End::Cancelled;
                if (f == 5) return End::Committed;
            }
        }
    }
};

TEST_F(FiveFieldDialog, EscOnTheFirstRealFieldBacksIntoTheFirstPlaceholder) {
    ui.OPEN_SCREEN(screen);
    // Queued before the first input, yet that input reports key 0: a placeholder completes without
    // reading a key. The second input takes the Esc.
    con.keys({key::ESC});
    ui.ACCEPT_INPUT(); // the first placeholder, reached on opening, completes forward
    EXPECT_EQ(ui.LAST_FIELD(), 1);
    EXPECT_EQ(ui.LAST_KEY(), 0);
    ui.ACCEPT_INPUT();
    EXPECT_EQ(ui.LAST_FIELD(), 1);
    EXPECT_EQ(ui.LAST_KEY(), key::ESC);
    EXPECT_EQ(con.keys_left(), 0);
}

TEST_F(FiveFieldDialog, BackingIntoTheFirstPlaceholderTurnsTheInputForward) {
    ui.OPEN_SCREEN(screen);
    ui.ACCEPT_INPUT();
    con.keys({key::UP});
    ui.ACCEPT_INPUT();
    EXPECT_EQ(ui.LAST_FIELD(), 1);
    EXPECT_EQ(ui.LAST_KEY(), key::UP);
    // The letter goes in at the start of "one" without replacing it, which makes "zone". It also
    // shows that no further input is spent on the placeholder.
    con.type("z"); // the next input works the first real field again
    con.keys({key::ENTER});
    ui.ACCEPT_INPUT();
    EXPECT_EQ(ui.LAST_FIELD(), 2);
    EXPECT_EQ(ui.LAST_KEY(), key::ENTER);
    EXPECT_EQ(vars[0], "zone");
}

TEST_F(FiveFieldDialog, EscAlertedCancelsTheDialog) {
    con.type("x");
    con.keys({key::ESC});
    EXPECT_EQ(run(), End::Cancelled);
    // The 1 comes from the placeholder completing on the way in. The alerted Esc then ends the
    // input in field 2, so run() returns before recording it.
    EXPECT_EQ(handled, (std::vector<int>{1}));
}

TEST_F(FiveFieldDialog, CtrlEnterOnTheFirstFieldStoresAllAndHandlesEveryField) {
    // Empties the entry first; typing alone inserts, as the "zone" test shows, and would leave
    // "unoone".
    con.keys({key::CTRL_END});
    con.type("uno");
    con.keys({key::CTRL_ENTER});
    EXPECT_EQ(run(), End::Committed);
    // Field 1 is handled alone as the dialog opens; Ctrl-Enter in field 2 then adds 2 to 5 in one
    // pass. The unvisited entries keep their values.
    EXPECT_EQ(handled, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(vars[0], "uno");
    EXPECT_EQ(vars[1], "two");
    EXPECT_EQ(vars[2], "three");
}

TEST_F(FiveFieldDialog, EnterThroughEveryFieldReachesTheLastPlaceholder) {
    // Three keys are enough for five fields, because the two placeholders need none.
    con.keys({key::ENTER, key::ENTER, key::ENTER});
    EXPECT_EQ(run(), End::Committed);
    EXPECT_EQ(handled, (std::vector<int>{1, 2, 3, 4, 5}));
}

// The main menu's shape: a placeholder and a menu of three items.
struct MainMenu : UiTest {
    ui::Screen screen{make()};
    static ui::ScreenDef make() {
        ui::ScreenDef d;
        d.rows = 24;
        d.cols = 64;
        d.row = 2;
        d.col = 9;
        // The fill takes no field number: the placeholder after it is field 1 and the menu field
        // 2, as the tests expect.
        d.elements.push_back(ui::Fill{9, 20, 7, 23, 0x1F});
        d.elements.push_back(ui::Placeholder{});
        d.elements.push_back(
            ui::Menu{"MMENU",
                     {},
                     {item(10, 22, "C: Compress Files"), item(12, 22, "D: Decompress Files"),
                      item(14, 22, "S: Setup")}});
        return d;
    }
    // Screen row of menu item i (1-based), its first column.
    static int row_of(int i) { return 1 + 10 + 2 * (i - 1); }
    // The window's column 9 plus the item's column 22, less one because both count from 1: 30.
    // Rows work the same way, so the first item is on 2 + 10 - 1 = 11 and the second on 13.
    static constexpr int COL = 9 + 22 - 1;
};

TEST_F(MainMenu, TypingALetterMovesTheBarAndEnterChoosesIt) {
    ui.OPEN_SCREEN(screen);
    // The letter alone chooses nothing; Enter is still needed. The bar shows as 0x30 against the
    // 0x1F of the other items.
    con.type("d");
    con.keys({key::ENTER});
    ui.ACCEPT_INPUT(); // placeholder
    ui.ACCEPT_INPUT();
    EXPECT_EQ(ui.LAST_FIELD(), 2);
    EXPECT_EQ(ui.LAST_CHOICE(), 2);
    EXPECT_EQ(ui.LAST_KEY(), key::ENTER);
    EXPECT_EQ(text(row_of(2), COL, 19), "D: Decompress Files");
    EXPECT_EQ(attr(row_of(2), COL), 0x30);
    EXPECT_EQ(attr(row_of(1), COL), 0x1F);
}

TEST_F(MainMenu, AnAlertedKeyEndsTheMenuWithoutAChoice) {
    ui.OPEN_SCREEN(screen);
    // Set once for both inputs: the alert has to outlast the placeholder's input to end the
    // menu's.
    ui.ALERT_KEYS(key::CTRL_ENTER);
    // Down moves the bar to the second item first, so a choice of 0 shows that the bar's position
    // is not reported as a choice.
    con.keys({key::DOWN, key::CTRL_ENTER});
    ui.ACCEPT_INPUT();
    ui.ACCEPT_INPUT();
    EXPECT_EQ(ui.LAST_FIELD(), 2);
    EXPECT_EQ(ui.LAST_CHOICE(), 0);
    EXPECT_EQ(ui.LAST_KEY(), key::CTRL_ENTER);
    EXPECT_EQ(attr(row_of(2), COL), 0x30); // the bar stays where it was
}

TEST_F(MainMenu, UpOnTheTopItemBacksOutAndTheMenuIsWorkedAgainAfterwards) {
    ui.OPEN_SCREEN(screen);
    con.keys({key::UP});
    ui.ACCEPT_INPUT();
    ui.ACCEPT_INPUT();
    EXPECT_EQ(ui.LAST_FIELD(), 1);
    EXPECT_EQ(ui.LAST_KEY(), key::UP);
    // One input is enough here, unlike after opening: having backed into the placeholder, the
    // screen goes forward into the menu. End takes the bar to the third item.
    con.keys({key::END, key::ENTER});
    ui.ACCEPT_INPUT();
    EXPECT_EQ(ui.LAST_FIELD(), 2);
    EXPECT_EQ(ui.LAST_CHOICE(), 3);
}

TEST_F(MainMenu, EscBacksOutOfTheMenuIntoThePlaceholder) {
    ui.OPEN_SCREEN(screen);
    con.keys({key::ESC});
    ui.ACCEPT_INPUT();
    ui.ACCEPT_INPUT();
    EXPECT_EQ(ui.LAST_FIELD(), 1);
    EXPECT_EQ(ui.LAST_KEY(), key::ESC);
    // A choice of 0 tells backing out from choosing, since items count from 1.
    EXPECT_EQ(ui.LAST_CHOICE(), 0);
}

// The main background: a whole-screen plain screen of colour 0x01 with the shade pattern
// painted in the colour under it, and a panel.
ui::ScreenDef background() {
    ui::ScreenDef d;
    d.kind = ui::Kind::Plain;
    d.colour = 0x01;
    // UNDER takes the screen's colour 0x01. The pattern fills rows 1 to 19, and the panel below
    // starts on row 20.
    d.elements.push_back(ui::Paint{1, 1, ui::UNDER, ui::rep(ui::cp::LIGHT_SHADE, 80), 19});
    d.elements.push_back(ui::Paint{20, 17, 0x07, std::string(48, ' '), 3});
    return d;
}

// Holds a copy of the screen, so later drawing on the console does not change what the tests
// compare against.
struct Snapshot {
    pc::TextScreen cells;
    explicit Snapshot(pc::HeadlessConsole& c) : cells(c.screen()) {}
    pc::Cell at(int r, int k) const { return cells.get(r, k); }
};

TEST_F(UiTest, AWindowOverTheBackgroundChangesOnlyItsPaintedCellsAndRestoresThemExactly) {
    ui::Screen back(background());
    ui.OPEN_SCREEN(back);
    EXPECT_EQ(con.ch(5, 5), 0xB0);
    EXPECT_EQ(attr(5, 5), 0x01);
    const Snapshot before(con);

    // A frame with a title over skipped cells, and rows left unpainted below it.
    ui::ScreenDef d;
    // The window covers rows 3 to 12 and columns 20 to 49. Its title at column 12 lands on 20 + 12
    // - 1 = 31. The text on its row 8 lands on screen row 10, with X after five skipped cells at
    // column 25 and Y at 29.
    d.rows = 10;
    d.cols = 30;
    d.row = 3;
    d.col = 20;
    ui::append(d.elements, ui::frame_box(1, 1, 4, 30, 0x1F, " Title ", 12));
    d.elements.push_back(ui::Paint{8, 1, 0x4E, ui::skip(5) + "X" + ui::skip(3) + "Y"});
    ui::Screen win(d);
    ui.OPEN_SCREEN(win);

    EXPECT_EQ(text(3, 31, 7), " Title ");
    EXPECT_EQ(text(10, 25, 5), "X\xB0\xB0\xB0Y");
    EXPECT_EQ(attr(10, 25), 0x4E);
    for (int r = 1; r <= pc::ROWS; ++r) {
        for (int k = 1; k <= pc::COLS; ++k) {
            // The title lies on the frame's top row and is covered by it. The frame's inside, rows
            // 4 and 5, counts as unpainted, so the background must show through there.
            const bool frame =
                r >= 3 && r <= 6 && k >= 20 && k <= 49 && (r == 3 || r == 6 || k == 20 || k == 49);
            const bool painted = frame || (r == 10 && (k == 25 || k == 29));
            if (!painted) {
                EXPECT_EQ(con.screen().get(r, k), before.at(r, k)) << r << "," << k;
            }
        }
    }
    // After closing, the comparison leaves out no cell: those the window painted must be back as
    // well.
    ui.CLOSE_SCREEN(win);
    for (int r = 1; r <= pc::ROWS; ++r)
        for (int k = 1; k <= pc::COLS; ++k) EXPECT_EQ(con.screen().get(r, k), before.at(r, k));
}

TEST_F(UiTest, F1WithoutATopicIsAnOrdinaryKey) {
    FixedText<10> v;
    ui::ScreenDef d = dialog(3, 20, 5, 5);
    d.elements.push_back(entry(2, 3, v.ref()));
    ui::Screen s(d);
    ui.OPEN_SCREEN(s);
    // Taken with the dialog already open, so any window F1 brought up would show as a difference.
    // Row 6 is left out below: the dialog starts on row 5 and the entry is on its second row.
    const Snapshot before(con);
    ui.ALERT_KEYS(key::F1);
    con.keys({key::F1});
    ui.ACCEPT_INPUT();
    EXPECT_EQ(ui.LAST_KEY(), key::F1);
    EXPECT_EQ(ui.LAST_FIELD(), 1);
    EXPECT_EQ(con.keys_left(), 0);
    for (int r = 1; r <= pc::ROWS; ++r) {
        if (r == 6) continue; // the entry's row
        for (int k = 1; k <= pc::COLS; ++k) EXPECT_EQ(con.screen().get(r, k), before.at(r, k));
    }
}

TEST_F(UiTest, F1NotAlertedAndWithoutATopicReachesTheFieldWhichIgnoresIt) {
    FixedText<10> v;
    ui::ScreenDef d = dialog(3, 20, 5, 5);
    d.elements.push_back(entry(2, 3, v.ref()));
    ui::Screen s(d);
    ui.OPEN_SCREEN(s);
    // Without an alert F1 must neither end the input nor leave a character: the "a" typed after it
    // still arrives, and Enter is the key reported.
    con.keys({key::F1});
    con.type("a");
    con.keys({key::ENTER});
    ui.ACCEPT_INPUT();
    EXPECT_EQ(v, "a");
    EXPECT_EQ(ui.LAST_KEY(), key::ENTER);
}

} // namespace
} // namespace uitest
