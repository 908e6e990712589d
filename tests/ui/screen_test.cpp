// Opening and closing screens, the colours of their elements, and fields shown and stored.
#include "ui_fixture.h"

#include "common/fixed_text.h"

namespace uitest {
namespace {

using qix::FixedText;

// With rows left at 0 the size and place keep their defaults, which the tests use for a screen
// over the whole display. With a row count the area is 10 columns wide at row 3, column 3, so
// plain(0x4F, 2) covers rows 3-4 and columns 3-12.
ui::ScreenDef plain(int colour, int rows = 0) {
    ui::ScreenDef d;
    d.kind = ui::Kind::Plain;
    d.colour = colour;
    d.rows = rows;
    if (rows != 0) {
        d.cols = 10;
        d.row = 3;
        d.col = 3;
    }
    return d;
}

TEST_F(UiTest, APlainScreenClearsItsAreaAndLeavesItsCellsWhenClosed) {
    ui::ScreenDef d = plain(0x4F, 2);
    d.elements.push_back(ui::Paint{1, 1, 0x4E, "hi"});
    ui::Screen s(d);
    ui.OPEN_SCREEN(s);
    EXPECT_EQ(text(3, 3, 3), "hi ");
    // Column 5 lies just past "hi", so its colour comes from the clearing of the area and not from
    // the painted text.
    EXPECT_EQ(attr(3, 5), 0x4F);
    EXPECT_EQ(attr(4, 12), 0x4F);
    // Column 13 is the first cell right of the area and must keep the display's starting colour.
    EXPECT_EQ(attr(4, 13), 0x07);
    ui.CLOSE_SCREEN(s);
    EXPECT_EQ(text(3, 3, 2), "hi");
    EXPECT_EQ(ui.current(), nullptr);
}

TEST_F(UiTest, AWholeScreenScreenClosesEveryOpenScreenFirst) {
    ui::Screen a(dialog(5, 20, 2, 2)), b(dialog(5, 20, 4, 4));
    ui.OPEN_SCREEN(a);
    ui.OPEN_SCREEN(b);
    ui::Screen whole(plain(0x01));
    ui.OPEN_SCREEN(whole);
    EXPECT_EQ(ui.current(), &whole);
    ui.CLOSE_SCREEN(whole);
    // Had the two dialogs only been covered, closing the whole screen would make b current again;
    // null shows they were closed when it opened.
    EXPECT_EQ(ui.current(), nullptr);
    EXPECT_EQ(attr(3, 3), 0x01); // plain: the cells stay
}

TEST_F(UiTest, OnlyTheTopScreenClosesAndADestroyedScreenClosesItself) {
    ui::Screen a(dialog(5, 20, 2, 2));
    ui.OPEN_SCREEN(a);
    {
        ui::Screen b(dialog(5, 20, 10, 10));
        ui.OPEN_SCREEN(b);
        // a lies under b, so this request is ignored and b stays current.
        ui.CLOSE_SCREEN(a);
        EXPECT_EQ(ui.current(), &b);
    }
    EXPECT_EQ(ui.current(), &a);
    // Cell 3,3 of the window at 10,10 was filled with 0x3F. Leaving the block destroyed b, and
    // that gave the cells under it back, as closing a window does.
    EXPECT_EQ(attr(12, 12), 0x07);
}

// Window positions count from 1, so field cell 2,3 in a window at 5,5 is screen cell 6,7, and six
// characters reach column 12. The entry's own colour is UNDER, hence the window's 0x3F.
TEST_F(UiTest, AnEntryShowsTheColourUnderItUntilEdited) {
    FixedText<6> v("abc");
    ui::ScreenDef d = dialog(4, 20, 5, 5);
    d.elements.push_back(entry(2, 3, v.ref()));
    ui::Screen s(d);
    ui.OPEN_SCREEN(s);
    EXPECT_EQ(text(6, 7, 6), "abc   ");
    EXPECT_EQ(attr(6, 7), 0x3F);
    EXPECT_EQ(attr(6, 12), 0x3F);

    // F9 has to be alerted for it to end the input here; End just moves within the field.
    ui.ALERT_KEYS(key::F9);
    con.keys({key::END, key::F9});
    ui.ACCEPT_INPUT();
    EXPECT_EQ(attr(6, 12), 0x3F); // finished: back in the window's colour
    EXPECT_FALSE(con.screen().cursor().visible);
}

// The editing colour and the cursor are gone once ACCEPT_INPUT returns, so they are checked on the
// copies of the screen that the watching console takes at each wait for a key. This needs an
// engine of its own on that console.
TEST_F(UiTest, TheEditingColourAndCursorAsTheUserSeesThem) {
    WatchedConsole watch;
    ui::Ui u(watch);
    FixedText<6> v("abc");
    ui::ScreenDef d = dialog(4, 20, 5, 5);
    d.elements.push_back(entry(2, 3, v.ref(), ui::entry::OVERWRITE));
    ui::Screen s(d);
    u.OPEN_SCREEN(s);
    watch.keys({key::END, key::ENTER});
    u.ACCEPT_INPUT();
    // One copy precedes End and one precedes Enter, so the second shows the effect of End. The
    // assertion stops the test before an index past the end.
    ASSERT_EQ(watch.seen.size(), 2u);
    const pc::TextScreen& after_end = watch.seen[1];
    EXPECT_EQ(after_end.get(6, 7).attr, 0x30);
    EXPECT_EQ(after_end.get(6, 12).attr, 0x30);
    EXPECT_TRUE(after_end.cursor().visible);
    EXPECT_EQ(after_end.cursor().row, 6);
    // The field starts at column 7 and holds three characters, so the cell after the text is
    // column 10.
    EXPECT_EQ(after_end.cursor().col, 10);
    EXPECT_FALSE(after_end.cursor().insert_shape);
}

TEST_F(UiTest, ARefusedKeyBeepsAndUpBacksOutToThePreviousField) {
    FixedText<3> a("abc"), b("xyz");
    ui::ScreenDef d = dialog(5, 20, 5, 5);
    d.elements.push_back(entry(2, 3, a.ref()));
    d.elements.push_back(entry(3, 3, b.ref()));
    ui::Screen s(d);
    ui.OPEN_SCREEN(s);
    ui.SELECT_FIELD(2);
    // The first 'q' finds three characters in a field of three. Del makes room, the second 'q'
    // goes in without a beep, and Up then throws that edit away.
    con.keys({'q', key::DEL, 'q', key::UP});
    ui.ACCEPT_INPUT();
    EXPECT_EQ(con.beeps(), 1); // the full field refused the first 'q'
    EXPECT_EQ(b, "xyz");       // Up restored the start text
    EXPECT_EQ(text(7, 7, 3), "xyz");
    // LAST_FIELD names the field the input ended in, CURRENT_FIELD the one the next input starts
    // in.
    EXPECT_EQ(ui.LAST_FIELD(), 2);
    EXPECT_EQ(ui.LAST_KEY(), key::UP);
    EXPECT_EQ(ui.CURRENT_FIELD(), 1);
}

TEST_F(UiTest, AHiddenEntryShowsOnePlaceholderPerTypedCharacter) {
    FixedText<10> pass;
    ui::ScreenDef d = dialog(4, 20, 5, 5);
    ui::Entry e = entry(2, 3, pass.ref());
    e.hidden = true;
    d.elements.push_back(e);
    ui::Screen s(d);
    ui.OPEN_SCREEN(s);
    con.type("se cret");
    con.keys({key::ENTER});
    ui.ACCEPT_INPUT();
    EXPECT_EQ(pass, "se cret");
    // "se cret" is seven characters with its blank, so seven placeholders appear and the other
    // three cells stay blank, while the variable holds the real text.
    EXPECT_EQ(text(6, 7, 10), "*******   ");
}

TEST_F(UiTest, TheDatePictureShowsItsSlashes) {
    FixedText<8> date;
    ui::ScreenDef d = dialog(4, 20, 5, 5);
    ui::Entry e = entry(2, 7, date.ref());
    e.picture = ui::Picture::Date;
    d.elements.push_back(e);
    ui::Screen s(d);
    ui.OPEN_SCREEN(s);
    EXPECT_EQ(text(6, 11, 8), "  /  /  ");
    // Typing skips the slashes: the four digits fill the first two parts, and the unfilled last
    // part is stored as two blanks.
    con.type("0704");
    con.keys({key::ENTER});
    ui.ACCEPT_INPUT();
    EXPECT_EQ(date, "07/04/  ");
}

// The lock is sampled inside the key read, the one moment at which the engine is still editing and
// the test can look.
TEST_F(UiTest, NumLockIsOnWhileTheFieldIsEditedAndRestoredAfterwards) {
    struct Watching : pc::HeadlessConsole {
        bool lock_seen = false;
        pc::KeyEvent device_key(bool wait) override {
            lock_seen = num_lock();
            return HeadlessConsole::device_key(wait);
        }
    } watch;
    ui::Ui u(watch);
    FixedText<4> v;
    ui::ScreenDef d = dialog(4, 20, 5, 5);
    d.elements.push_back(entry(2, 3, v.ref(), ui::entry::NUM_LOCK));
    ui::Screen s(d);
    u.OPEN_SCREEN(s);
    watch.keys({key::ENTER});
    u.ACCEPT_INPUT();
    EXPECT_TRUE(watch.lock_seen);
    EXPECT_FALSE(watch.num_lock());
}

TEST_F(UiTest, AlertedKeysStoreTheEditsOfTheEntry) {
    FixedText<8> v("old");
    ui::ScreenDef d = dialog(4, 20, 5, 5);
    // The placeholder draws nothing checked here but takes field number 1, which makes the entry
    // field 2.
    d.elements.push_back(ui::Placeholder{});
    d.elements.push_back(entry(2, 3, v.ref(), ui::entry::LEFT_JUSTIFY | ui::entry::REQUIRED));
    ui::Screen s(d);
    ui.OPEN_SCREEN(s);
    ui.SELECT_FIELD(2);
    ui.ALERT_KEYS(key::F2, key::F3);
    // The typed text is a blank and then "new". It is stored without the leading blank, as
    // LEFT_JUSTIFY asks, and nothing of "old" remains.
    con.keys({key::CTRL_HOME, ' '});
    con.type("new");
    con.keys({key::F3});
    ui.ACCEPT_INPUT();
    EXPECT_EQ(v, "new");
    EXPECT_EQ(ui.LAST_FIELD(), 2);
    EXPECT_EQ(ui.LAST_KEY(), key::F3);
    EXPECT_EQ(ui.CURRENT_FIELD(), 2); // an alerted key leaves the input where it was
}

TEST_F(UiTest, APointIsCompletedWithEnterAndBackedOutOfWithEsc) {
    ui::ScreenDef d = dialog(4, 20, 5, 5);
    d.elements.push_back(ui::Point{2, 3, 0x3F, {}});
    d.elements.push_back(ui::Point{2, 9, 0x3F, {}});
    ui::Screen s(d);
    ui.OPEN_SCREEN(s);
    // 'x' does not complete the point; the input goes on until Enter, which moves to the second
    // one.
    con.keys({'x', key::ENTER});
    ui.ACCEPT_INPUT();
    EXPECT_EQ(ui.LAST_FIELD(), 1);
    EXPECT_EQ(ui.CURRENT_FIELD(), 2);
    con.keys({key::ESC});
    ui.ACCEPT_INPUT();
    EXPECT_EQ(ui.LAST_FIELD(), 2);
    EXPECT_EQ(ui.LAST_KEY(), key::ESC);
    EXPECT_EQ(ui.CURRENT_FIELD(), 1);
}

TEST_F(UiTest, AtMostSixteenAlertRanges) {
    ui::Screen s(dialog(4, 20, 5, 5));
    s.def().elements.push_back(ui::List{2, 2, 2, 10, ""});
    ui.OPEN_SCREEN(s);
    // Adds one single-key range per call, from 'a' to 'q'.
    for (int i = 0; i < 17; ++i) ui.ALERT_KEYS('a' + i);
    con.type("pq"); // 'p' is the 16th range, 'q' the 17th
    // Each call takes one key, 'p' and then 'q', so LAST_KEY below speaks of the second call.
    ui.ACCEPT_INPUT();
    ui.ACCEPT_INPUT();
    EXPECT_EQ(ui.LAST_KEY(), 'q'); // a list ends the input on any key
}

// The text field and the number are bound to their variables, so a new value needs SHOW_FIELDS to
// reach the screen. The entry goes both ways: STORE_FIELDS writes its text, shown in capitals,
// back to the variable.
TEST_F(UiTest, ShowStoreAndClearFields) {
    FixedText<5> name("abc"), title("T");
    std::int64_t count = 1234567;
    ui::ScreenDef d = dialog(6, 30, 5, 5);
    d.elements.push_back(ui::TextField{2, 3, 0x3E, 5, title.ref()});
    d.elements.push_back(ui::PictureField{3, 3, 0x3E, "@n9,", &count});
    d.elements.push_back(entry(4, 3, name.ref(), ui::entry::UPPER));
    ui::Screen s(d);
    ui.OPEN_SCREEN(s);
    EXPECT_EQ(text(6, 7, 5), "T    ");
    EXPECT_EQ(text(7, 7, 9), "1,234,567");
    EXPECT_EQ(text(8, 7, 5), "ABC  ");
    title = "Other";
    count = 5;
    ui.SHOW_FIELDS();
    EXPECT_EQ(text(6, 7, 5), "Other");
    EXPECT_EQ(text(7, 7, 9), "        5");
    ui.STORE_FIELDS();
    EXPECT_EQ(name, "ABC");
    // Empties the entry, in its variable and on the screen, and leaves the text field's variable
    // alone.
    ui.CLEAR_FIELDS(1);
    EXPECT_EQ(name, "");
    EXPECT_EQ(text(8, 7, 5), "     ");
    EXPECT_EQ(title, "Other");
}

TEST_F(UiTest, ShowTextBlankAreaAndScrollAreaUseTheCurrentColour) {
    ui.SET_COLOUR(14, 1);
    ui.SHOW_TEXT(2, 3, "one");
    EXPECT_EQ(attr(2, 3), 0x1E);
    ui.SET_COLOUR(20); // 16 and up blink
    ui.SHOW_TEXT(3, 3, "two");
    // 20 is 16 + 4: the blink bit 0x80 and colour 4. The background 1 from the call before still
    // holds, giving 0x94.
    EXPECT_EQ(attr(3, 3), 0x94);
    ui.SET_COLOUR(7, 0);
    ui.SET_BLINK();
    ui.BLANK_AREA(4, 3, 1, 3);
    EXPECT_EQ(attr(4, 3), 0x87);
    ui.SET_COLOUR(7, 0);
    // Rows 2-4 move up one line: "two" goes from row 3 to row 2 and row 4 comes in blank. The
    // negative count below moves it down two lines, to row 4, and blanks rows 2 and 3 in 0x07.
    ui.SCROLL_AREA(2, 3, 3, 3, 1);
    EXPECT_EQ(text(2, 3, 3), "two");
    EXPECT_EQ(text(3, 3, 3), "   ");
    EXPECT_EQ(text(4, 3, 3), "   ");
    ui.SCROLL_AREA(2, 3, 3, 3, -2);
    EXPECT_EQ(text(4, 3, 3), "two");
    EXPECT_EQ(attr(2, 3), 0x07);
    ui.BLANK_AREA(30, 90, 5, 5); // clamped to the last cell
    EXPECT_EQ(text(25, 80, 1), " ");
}

TEST_F(UiTest, SetColourOverridesTheColourOfScreensOpenedWhileSet) {
    ui.SET_COLOUR(15, 4);
    ui::Screen a(plain(0x1F, 2));
    ui.OPEN_SCREEN(a);
    // The colour set beforehand, 15 on 4, wins over the definition's 0x1F.
    EXPECT_EQ(attr(3, 3), 0x4F);
    // Without arguments the override ends, and later screens and texts use the screen's own colour
    // again.
    ui.SET_COLOUR();
    ui::Screen b(plain(0x1F, 2));
    ui.OPEN_SCREEN(b);
    EXPECT_EQ(attr(3, 3), 0x1F);
    ui.SHOW_TEXT(1, 1, "x"); // the current screen's own colour
    EXPECT_EQ(attr(1, 1), 0x1F);
}

TEST_F(UiTest, ElementsMarkedUnderTakeTheColourCellByCell) {
    ui::ScreenDef back = plain(0x07);
    back.elements.push_back(ui::Fill{1, 1, 1, 4, 0x12});
    back.elements.push_back(ui::Fill{1, 5, 1, 4, 0x34});
    ui::Screen b(back);
    ui.OPEN_SCREEN(b);
    ui::ScreenDef w;
    w.rows = 1;
    w.cols = 10;
    w.row = 1;
    w.col = 1;
    // The window has no fill, so the cells beneath show through. Columns 3-6 straddle the two
    // fills: "ab" falls on 0x12 and "cd" on 0x34.
    w.elements.push_back(ui::Paint{1, 3, ui::UNDER, "abcd"});
    ui::Screen win(w);
    ui.OPEN_SCREEN(win);
    EXPECT_EQ(text(1, 3, 4), "abcd");
    EXPECT_EQ(attr(1, 4), 0x12);
    EXPECT_EQ(attr(1, 5), 0x34);
}

TEST_F(UiTest, AWindowWithoutAPlaceOpensBelowAndRightOfTheFieldLastEdited) {
    FixedText<10> v;
    ui::ScreenDef d = dialog(4, 20, 5, 5);
    d.elements.push_back(entry(2, 3, v.ref()));
    ui::Screen s(d);
    ui.OPEN_SCREEN(s);
    con.keys({key::ENTER});
    // The input has to run first, since it makes this entry the field last edited.
    ui.ACCEPT_INPUT();
    ui::ScreenDef small;
    small.rows = 3;
    small.cols = 10;
    small.elements.push_back(ui::Paint{1, 1, 0x70, "X"});
    ui::Screen pop(small);
    ui.OPEN_SCREEN(pop);
    // The field is on row 6 and covers columns 7-16, so the window starts one row below and one
    // column past its end.
    EXPECT_EQ(pop.top(), 7);
    EXPECT_EQ(pop.left(), 17);
    EXPECT_EQ(text(7, 17, 1), "X");
    ui.CLOSE_SCREEN(pop);
    // A centred one ignores the field and any position it was given.
    small.centred = true;
    small.row = 2;
    ui::Screen middle(small);
    ui.OPEN_SCREEN(middle);
    // On 25 rows and 80 columns, 3 rows leave 22, or 11 above, and 10 columns leave 70, or 35 to
    // the left. The row 2 given has no effect.
    EXPECT_EQ(middle.top(), 12);
    EXPECT_EQ(middle.left(), 36);
}

TEST_F(UiTest, PutKbHandsItsCharactersToWaitKey) {
    struct Case {
        std::string text;
        std::string read; // what WAIT_KEY returns, then the scripted key "!"
    };
    // Fifteen characters are the most one call takes. A call that does nothing shows by the "w"
    // still being read first.
    const Case cases[] = {
        {"", "w!"}, // nothing happens: the waiting key stays
        {"E", "E!"},
        {std::string(15, 'k'), std::string(15, 'k') + "!"},
        {std::string(16, 'k'), "w!"}, // too long: nothing happens either
        {"G   ", "G!"},               // clipped first
    };
    for (const Case& c : cases) {
        // The scripted "!" is read after the characters from PUT_KB, so it marks the end of each
        // round.
        con.type("!");
        ui.PUT_KB("w"); // a key already waiting is discarded by a PUT_KB that takes effect
        ui.PUT_KB(c.text);
        std::string got;
        while (got.empty() || got.back() != '!') got += static_cast<char>(ui.WAIT_KEY());
        EXPECT_EQ(got, c.read) << c.text.size();
        // The console and engine serve all the rounds, so a key left over would spoil the next
        // one.
        EXPECT_EQ(ui.PEEK_KEY(), 0);
    }
}

} // namespace
} // namespace uitest
