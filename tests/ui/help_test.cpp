// F1: the help window of the current topic, its pages, and the three help messages.
#include "ui_fixture.h"

#include "common/fixed_text.h"

#include <fstream>
#include <sstream>

namespace uitest {
namespace {

// The tests depend on this file's contents: it needs the topics MMENU, SCREEN, DEFAULT and LONG
// with the texts looked for below, and must not have a topic NOSUCH.
const std::string HELP_FILE = std::string(QIX_SOURCE_DIR) + "/tests/ui/TEST.HLP";

// The tests name their help files by host path.
std::optional<std::string> read_host_file(const std::string& name) {
    // Binary mode hands the bytes on unchanged, line ends included, on hosts where text mode would
    // convert them.
    std::ifstream in(name, std::ios::binary);
    // An empty optional says the file could not be opened, which an empty string could not: that
    // is what an existing file without contents gives.
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The order of the members matters: ui is built on con, so con must come first and be destroyed
// last. Screens are locals of the tests and so go before ui, v and con do.
struct Help : ::testing::Test {
    WatchedConsole con;
    ui::Ui ui{con};
    qix::FixedText<10> v;
    Help() { ui.set_help_reader(read_host_file); }
    // A dialog with one entry, the entry's and the screen's topics as given.
    ui::Screen screen(std::string field_topic, std::string screen_topic = {}) {
        ui::ScreenDef d = dialog(4, 20, 20, 5);
        d.help = std::move(screen_topic);
        d.elements.push_back(entry(2, 3, v.ref(), 0, std::move(field_topic)));
        return ui::Screen(d);
    }
    // Whether the screen at wait number `wait` shows `text` anywhere.
    bool shows(std::size_t wait, std::string_view text) const {
        // Rows are searched one at a time, so a text that wraps from one row to the next is not
        // found.
        for (int r = 1; r <= pc::ROWS; ++r)
            if (con.text(wait, r, 1, pc::COLS).find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(Help, F1OpensTheFieldsTopicEscClosesItAndInputGoesOn) {
    ui.SET_HELP_FILE(HELP_FILE);
    ui::Screen s = screen("MMENU", "SCREEN");
    ui.OPEN_SCREEN(s);
    // A snapshot is taken at each wait for a key: 0 before F1, 1 with the help window open, 2
    // after Esc, 3 after the typed "x". The indices passed to shows() follow from this order.
    con.keys({key::F1, key::ESC});
    con.type("x");
    con.keys({key::ENTER});
    ui.ACCEPT_INPUT();
    // ASSERT, since the checks below index these four snapshots.
    ASSERT_EQ(con.seen.size(), 4u);
    EXPECT_TRUE(shows(1, " Main Menu "));
    EXPECT_TRUE(shows(1, "Choose what you want to do."));
    EXPECT_TRUE(shows(1, "@ starts this line."));
    EXPECT_FALSE(shows(1, "@@"));
    EXPECT_FALSE(shows(1, "Lines before"));
    // Closed: the screen is as it was before F1, the edit goes on.
    for (int r = 1; r <= pc::ROWS; ++r) EXPECT_EQ(con.text(2, r, 1, 80), con.text(0, r, 1, 80));
    EXPECT_EQ(v, "x");
    EXPECT_EQ(ui.LAST_KEY(), key::ENTER);
}

TEST_F(Help, TheTopicIsTheFieldsElseTheScreensElseTheDefault) {
    struct Case {
        std::string field, screen, fallback, shown;
    };
    const Case cases[] = {
        {"MMENU", "SCREEN", "DEFAULT", "Choose what you want to do."},
        {"", "SCREEN", "DEFAULT", "The screen's own topic."},
        {"", "", "DEFAULT", "The default topic."},
    };
    for (const Case& c : cases) {
        // Snapshots pile up across the cases; without this, wait 1 would still be the first case's
        // help window.
        con.seen.clear();
        ui.SET_HELP_FILE(HELP_FILE, c.fallback);
        ui::Screen s = screen(c.field, c.screen);
        ui.OPEN_SCREEN(s);
        // Shift-F1 opens the same help as F1. The last ENTER completes the entry and lets
        // ACCEPT_INPUT return.
        con.keys({key::SHIFT_F1, key::ESC, key::ENTER});
        ui.ACCEPT_INPUT();
        EXPECT_TRUE(shows(1, c.shown)) << c.shown;
        ui.CLOSE_SCREEN(s);
    }
}

TEST_F(Help, ALongTopicIsReadInPages) {
    ui.SET_HELP_FILE(HELP_FILE);
    ui::Screen s = screen("LONG");
    ui.OPEN_SCREEN(s);
    con.keys({key::F1, key::PGDN, key::PGDN, key::PGUP, key::ESC, key::ENTER});
    ui.ACCEPT_INPUT();
    EXPECT_TRUE(shows(1, "Line 15 of"));
    EXPECT_FALSE(shows(1, "Line 16 of"));
    EXPECT_TRUE(shows(2, "Line 16 of"));
    EXPECT_TRUE(shows(2, "Line 20 of"));
    EXPECT_FALSE(shows(2, "Line 15 of"));
    EXPECT_TRUE(shows(3, "Line 16 of")); // no page after the last
    EXPECT_TRUE(shows(4, "Line 1 of"));
}

TEST_F(Help, TheThreeMessages) {
    struct Case {
        std::string file, topic, message;
    };
    // In this order: the first request of the run fails, then a later one.
    const Case cases[] = {
        {"/nonexistent/QIX.HLP", "MMENU", "No help is available"},
        {"/nonexistent/QIX.HLP", "MMENU", "Help file cannot be found"},
        {"", "MMENU", "No help is available"}, // no file named
        {HELP_FILE, "NOSUCH", "No help for this topic can be found"},
    };
    // The cases share one ui, which is why the same request gives another message the second time:
    // reordering the first two rows would break them.
    for (const Case& c : cases) {
        con.seen.clear();
        ui.SET_HELP_FILE(c.file);
        ui::Screen s = screen(c.topic);
        ui.OPEN_SCREEN(s);
        // The 'q' is used up by the message and does not reach the entry, so v ends as "a" and not
        // "qa".
        con.keys({key::F1, 'q'}); // any key closes the message
        con.type("a");
        con.keys({key::ENTER});
        ui.ACCEPT_INPUT();
        EXPECT_TRUE(shows(1, c.message)) << c.message;
        EXPECT_FALSE(shows(2, c.message)) << c.message;
        EXPECT_EQ(v, "a") << "input went on after: " << c.message;
        ui.CLOSE_SCREEN(s);
        // The next screen shows v as its start text; a leftover "a" would be joined by the next
        // typed one.
        v = "";
    }
}

TEST_F(Help, WithoutAReaderNoHelpIsAvailable) {
    // An empty function takes away the reader that the fixture's constructor set, although the
    // file named next exists.
    ui.set_help_reader({});
    ui.SET_HELP_FILE(HELP_FILE);
    ui::Screen s = screen("MMENU");
    ui.OPEN_SCREEN(s);
    con.keys({key::F1, 'q', key::ENTER});
    ui.ACCEPT_INPUT();
    EXPECT_TRUE(shows(1, "No help is available"));
    EXPECT_FALSE(shows(1, "Choose what you want to do."));
}

TEST_F(Help, TheHelpFileIsReadThroughTheReaderWhenOneIsSet) {
    std::string asked;
    // Keeps the name it is asked for, to show that SET_HELP_FILE's argument arrives without a path
    // added.
    ui.set_help_reader([&](const std::string& name) -> std::optional<std::string> {
        asked = name;
        return std::string("@ZNAME Zip File Name\r\nThe archive to make.\r\n");
    });
    ui.SET_HELP_FILE("QIX.HLP");
    // Spelled unlike the "@ZNAME" in the text above: topics are found whatever their case.
    ui::Screen s = screen("znAme");
    ui.OPEN_SCREEN(s);
    con.keys({key::F1, key::ESC, key::ENTER});
    ui.ACCEPT_INPUT();
    EXPECT_EQ(asked, "QIX.HLP");
    EXPECT_TRUE(shows(1, " Zip File Name "));
    // The blank at the end matters: it shows that the carriage return before the line feed is not
    // displayed as a character.
    EXPECT_TRUE(shows(1, "The archive to make. "));
}

TEST_F(Help, AMenuItemsTopicComesBeforeTheMenus) {
    ui.SET_HELP_FILE(HELP_FILE);
    ui::ScreenDef d = dialog(6, 30, 5, 5);
    // The first item has a topic of its own; the second has none and falls back to the menu's
    // "SCREEN".
    d.elements.push_back(ui::Menu{"SCREEN", {}, {item(2, 3, "One", "MMENU"), item(3, 3, "Two")}});
    ui::Screen s(d);
    ui.OPEN_SCREEN(s);
    // The second F1 is the fourth key, so its window is in snapshot 4. Closing help leaves the bar
    // in place, and ENTER then chooses item 2.
    con.keys({key::F1, key::ESC, key::DOWN, key::F1, key::ESC, key::ENTER});
    ui.ACCEPT_INPUT();
    EXPECT_TRUE(shows(1, "Choose what you want to do."));
    EXPECT_TRUE(shows(4, "The screen's own topic."));
    EXPECT_EQ(ui.LAST_CHOICE(), 2);
}

} // namespace
} // namespace uitest
