/*
 * Runs the key tester on a console without a screen, fed with queued keys, and checks the rows it
 * leaves there. Two Esc in a row end it, so each key list closes with a pair.
 */
#include "pc/key_tester.h"

#include "pc/headless_console.h"
#include "pc/key_codes.h"

#include <gtest/gtest.h>

namespace {

using namespace pc::key;

TEST(KeyTester, ShowsEachKeyUntilEscTwice) {
    pc::HeadlessConsole con;
    con.keys({F10, ESC, 0x82, CTRL_ENTER, ESC, ESC});
    pc::run_key_tester(con);
    EXPECT_EQ(con.keys_left(), 0);
    EXPECT_EQ(con.text(1, 1, 11), " Key tester");
    // The name fills 20 columns and the decimal code follows. The first Esc is followed by another
    // key and so does not end the run.
    const char* rows[] = {"F10                 2058",   "Esc                 256",
                          "\x82                   130", "Ctrl-Enter          280",
                          "Esc                 256",    "Esc                 256"};
    for (int i = 0; i < 6; ++i) {
        std::string want = rows[i];
        want.resize(24, ' ');
        EXPECT_EQ(con.text(4 + i, 4, 24), want) << i;
    }
    EXPECT_EQ(con.attr(9, 4), 0x0F); // the newest key stands out
    EXPECT_EQ(con.attr(8, 4), 0x07);
}

TEST(KeyTester, ScrollsWhenTheListIsFull) {
    pc::HeadlessConsole con;
    for (int i = 0; i < 30; ++i) con.keys({'a' + i % 26});
    con.keys({ESC, ESC});
    pc::run_key_tester(con);
    EXPECT_EQ(con.text(23, 4, 3), "Esc");
    EXPECT_EQ(con.text(22, 4, 3), "Esc");
    // Index 29 gives 29 % 26 = 3, the letter d, just above the two closing Esc.
    EXPECT_EQ(con.text(21, 4, 1), "d"); // the 30th key
}

} // namespace
