// The error box as the user meets it: a key in, the cells of the box out.
#include "os/services.h"
#include "os/show_err.h"

#include "pc/headless_console.h"
#include "pc/key_codes.h"
#include "tests/testkit/temp_tree.h"

#include <gtest/gtest.h>
#include <string>

namespace {

constexpr std::uint8_t BOX = 0x4F;
constexpr std::uint8_t TITLE = 0x74;

// Keeps the screen as the user saw it while the last key was awaited: the box is gone again
// once it returns.
class WatchedConsole : public pc::HeadlessConsole {
  public:
    const pc::TextScreen& seen() const { return seen_; }

  protected:
    pc::KeyEvent device_key(bool wait) override {
        if (wait) seen_ = screen();
        return HeadlessConsole::device_key(wait);
    }

  private:
    pc::TextScreen seen_;
};

std::string row_text(const pc::TextScreen& s, int row) {
    std::string t;
    for (int col = 1; col <= pc::COLS; ++col) t += static_cast<char>(s.get(row, col).ch);
    return t;
}

class ErrorBox : public ::testing::Test {
  protected:
    testkit::TempTree tree;
    dos::FileSystem fs{dos::DriveTable{{'C', tree.root()}}, tree.root()};
    WatchedConsole console;
    ui::Ui ui{console};

    // Top-left corner of the box the user saw, found by its title (which starts at its
    // column 17).
    std::pair<int, int> corner() const {
        for (int row = 1; row <= pc::ROWS; ++row) {
            const auto col = row_text(console.seen(), row).find(" Error Message ");
            if (col != std::string::npos) return {row, static_cast<int>(col) + 1 - 16};
        }
        ADD_FAILURE() << "no error box on the screen";
        return {1, 1};
    }

    // Every cell of the 5 x 47 box, the message field holding `field` (37 characters).
    void expect_box(const std::string& field) {
        ASSERT_EQ(field.size(), 37u);
        const auto [top, left] = corner();
        const std::string blank45(45, ' ');
        const std::string rows[5] = {
            " " + std::string(15, '\xDC') + " Error Message " + std::string(15, '\xDC') + " ",
            " \xDB" + std::string(43, ' ') + "\xDB ",
            " \xDB   " + field + "   \xDB ",
            " \xDB" + std::string(43, ' ') + "\xDB ",
            " " + std::string(45, '\xDF') + " ",
        };
        for (int r = 0; r < 5; ++r) {
            ASSERT_EQ(rows[r].size(), 47u);
            for (int c = 0; c < 47; ++c) {
                SCOPED_TRACE(testing::Message() << "box row " << r + 1 << " column " << c + 1);
                const bool title = r == 0 && c >= 16 && c < 31;
                const pc::Cell cell = console.seen().get(top + r, left + c);
                EXPECT_EQ(cell.ch, static_cast<std::uint8_t>(rows[r][c]));
                EXPECT_EQ(cell.attr, title ? TITLE : BOX);
            }
        }
    }

    static std::string centred(const std::string& text) {
        const std::size_t before = (37 - text.size()) / 2;
        return std::string(before, ' ') + text + std::string(37 - before - text.size(), ' ');
    }
};

TEST_F(ErrorBox, ShowsAccessDeniedAfterAFailedRemovalOfAFullDirectory) {
    tree.file("FULL/F.TXT");
    ASSERT_EQ(os::REMOVEDIR(fs, "C:\\FULL"), 5);
    console.keys({pc::key::ENTER});
    os::SHOW_ERR(ui, fs);
    expect_box(centred("ACCESS DENIED"));
    EXPECT_EQ(console.beeps(), 1);
    EXPECT_EQ(fs.error(), 5); // left as it was
    EXPECT_EQ(console.keys_left(), 0);
}

TEST_F(ErrorBox, ATextLongerThanTheFieldShowsItsFirst37) {
    const std::string text = "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG";
    console.keys({pc::key::ESC});
    os::show_error_box(ui, text);
    expect_box(text.substr(0, 37));
}

TEST_F(ErrorBox, AnEmptyCodeShowsAnEmptyMessage) {
    fs.set_error(0);
    console.keys({'x'});
    os::SHOW_ERR(ui, fs);
    expect_box(std::string(37, ' '));
}

TEST_F(ErrorBox, AnyKeyClosesIt) {
    for (int key : {pc::key::ESC, pc::key::ENTER, int{'a'}, pc::key::F10, pc::key::DOWN}) {
        SCOPED_TRACE(key);
        fs.set_error(2);
        console.keys({key, 'z'});
        os::SHOW_ERR(ui, fs);
        EXPECT_EQ(console.keys_left(), 1); // the next key is left for the caller
        EXPECT_EQ(ui.WAIT_KEY(), 'z');
        EXPECT_EQ(ui.current(), nullptr);
    }
}

TEST_F(ErrorBox, F1ShowsTheErrorHelpAndTheNextKeyCloses) {
    tree.file("QIX.HLP", "@ERR Error Message\nWhat went wrong, and what to do.\n");
    ui.set_help_reader([&](const std::string& name) { return fs.read_file(name); });
    ui.SET_HELP_FILE("C:\\QIX.HLP");
    fs.set_error(5);
    // The help window stays open on 'x' (a message window would close on it); Esc closes it.
    console.keys({pc::key::F1, 'x', pc::key::ESC, pc::key::ENTER, 'z'});
    os::SHOW_ERR(ui, fs);
    EXPECT_EQ(console.keys_left(), 1);
    EXPECT_EQ(ui.current(), nullptr);
    expect_box(centred("ACCESS DENIED")); // the help window restored what it covered
}

TEST_F(ErrorBox, ClosingGivesBackEveryCellItCovered) {
    // A screen of distinct cells: anything the box left behind would show.
    for (int row = 1; row <= pc::ROWS; ++row)
        for (int col = 1; col <= pc::COLS; ++col)
            console.screen().put(row, col,
                                 pc::Cell{static_cast<std::uint8_t>('A' + (row + col) % 26),
                                          static_cast<std::uint8_t>((row * 7 + col) & 0x7F)});
    const pc::TextScreen before = console.screen();
    for (os::BoxPlace place : {os::BoxPlace::Beside, os::BoxPlace::Centred}) {
        console.keys({pc::key::ENTER});
        fs.set_error(5);
        os::SHOW_ERR(ui, fs, place);
        for (int row = 1; row <= pc::ROWS; ++row)
            for (int col = 1; col <= pc::COLS; ++col) {
                SCOPED_TRACE(testing::Message() << "row " << row << " column " << col);
                EXPECT_EQ(console.ch(row, col), before.get(row, col).ch);
                EXPECT_EQ(console.attr(row, col), before.get(row, col).attr);
            }
    }
}

TEST_F(ErrorBox, ACentredBoxOpensInTheMiddleWhateverWasWrittenLast) {
    ui.SHOW_TEXT(23, 70, "XY");
    console.keys({pc::key::ENTER});
    os::show_error_box(ui, "DISK FULL", os::BoxPlace::Centred);
    EXPECT_EQ(corner(), std::make_pair(11, 17));
    expect_box(centred("DISK FULL"));
}

TEST_F(ErrorBox, OpensWhereScreensWithoutAPositionGo) {
    // Below and right of the text last written when it fits there; else above it, centred
    // across, or ending at its column.
    struct Case {
        int row, col;
        const char* text;
        int top, left;
    };
    for (const Case& c :
         {Case{10, 20, "ABCDE", 11, 25}, Case{23, 40, "ABCDE", 18, 17}, Case{3, 70, "XY", 4, 24}}) {
        SCOPED_TRACE(testing::Message() << "text at " << c.row << "," << c.col);
        ui.SHOW_TEXT(c.row, c.col, c.text);
        console.keys({pc::key::ENTER});
        os::SHOW_ERR(ui, fs);
        EXPECT_EQ(corner(), std::make_pair(c.top, c.left));
        ui.BLANK_AREA();
    }
}

TEST(ErrorText, TheTableAndItsEdges) {
    struct Case {
        int code;
        const char* text;
    };
    for (const Case& c : {Case{0, ""}, Case{2, "FILE NOT FOUND"}, Case{5, "ACCESS DENIED"},
                          Case{16, "CAN'T DELETE CURRENT DIRECTORY"}, Case{18, "NO MORE FILES"},
                          Case{67, "FILE OPENED READ-ONLY"}, Case{73, "UNKNOWN ERROR"},
                          Case{255, "UNKNOWN ERROR"}, Case{-1, "UNKNOWN ERROR"}}) {
        EXPECT_STREQ(os::error_text(c.code), c.text) << c.code;
    }
    // Every code the file layer may report has a text that fits the box's field.
    for (int code = 1; code <= 72; ++code) {
        const std::string text = os::error_text(code);
        EXPECT_FALSE(text.empty()) << code;
        EXPECT_LE(text.size(), 37u) << code;
        EXPECT_NE(text, "UNKNOWN ERROR") << code;
    }
}

} // namespace
