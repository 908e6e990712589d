#include "pc/key_reader.h"

#include "pc/key_codes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::chrono_literals;
using pc::KeyReader;
using namespace pc::key;

TEST(KeyReader, LoneEscArrivesAfterTheShortWait) {
    KeyReader r;
    const auto t0 = KeyReader::Clock::time_point{} + 1s;
    r.feed("\x1b", t0);
    EXPECT_EQ(r.take(t0).code, 0);
    EXPECT_EQ(r.take(t0 + 10ms).code, 0);
    ASSERT_TRUE(r.deadline());
    EXPECT_EQ(*r.deadline(), t0 + r.esc_wait());
    EXPECT_EQ(r.take(t0 + r.esc_wait()).code, ESC);
    EXPECT_FALSE(r.deadline());
}

TEST(KeyReader, SequenceSplitAcrossReadsIsOneKey) {
    KeyReader r;
    const auto t0 = KeyReader::Clock::time_point{} + 1s;
    r.feed("\x1b[1;", t0);
    EXPECT_EQ(r.take(t0 + 5ms).code, 0);
    r.feed("5H", t0 + 20ms);
    EXPECT_EQ(r.take(t0 + 40ms).code, CTRL_HOME); // the wait counts from the last bytes
    EXPECT_EQ(r.take(t0 + 40ms).code, 0);
}

TEST(KeyReader, EscPressedTwiceGivesTwoEscs) {
    KeyReader r;
    const auto t0 = KeyReader::Clock::time_point{} + 1s;
    r.feed("\x1b\x1b", t0);
    EXPECT_EQ(r.take(t0).code, 0);
    EXPECT_EQ(r.take(t0 + r.esc_wait()).code, ESC);
    EXPECT_EQ(r.take(t0 + r.esc_wait()).code, ESC);
}

TEST(KeyReader, ForeignBytesArePassedOver) {
    KeyReader r;
    const auto t0 = KeyReader::Clock::time_point{} + 1s;
    r.feed("\x1b[?1u\xe2\x82\xac"
           "a",
           t0);
    EXPECT_EQ(r.take(t0).code, 'a');
}

// Over a slow link an arrow's bytes may come 60 ms apart: the default wait holds them together,
// and ESCDELAY sets it, as for curses programs.
TEST(KeyReader, TheEscWaitHoldsASlowLinksArrowTogether) {
    const auto t0 = KeyReader::Clock::time_point{} + 1s;
    KeyReader slow_link;
    EXPECT_EQ(slow_link.esc_wait(), 100ms);
    slow_link.feed("\x1b", t0);
    EXPECT_EQ(slow_link.take(t0 + 60ms).code, 0);
    slow_link.feed("[A", t0 + 60ms);
    EXPECT_EQ(slow_link.take(t0 + 60ms).code, UP);

    KeyReader quick(10ms);
    quick.feed("\x1b", t0);
    EXPECT_EQ(quick.take(t0 + 10ms).code, ESC);
}

// Once the terminal says that kitty's protocol is on, Esc comes as a sequence of its own: a lone
// ESC byte is the start of a key whose rest is late, and waits longer.
TEST(KeyReader, AConfirmedKeyboardProtocolMakesEscUnambiguous) {
    const auto t0 = KeyReader::Clock::time_point{} + 1s;
    KeyReader r;
    r.feed("\x1b[?1u", t0);
    EXPECT_EQ(r.take(t0).code, 0);
    EXPECT_TRUE(r.protocol_confirmed());
    r.feed("\x1b", t0 + 1ms);
    EXPECT_EQ(r.take(t0 + 500ms).code, 0);
    r.feed("[27u\x1b[B", t0 + 500ms);
    EXPECT_EQ(r.take(t0 + 500ms).code, ESC);
    EXPECT_EQ(r.take(t0 + 500ms).code, DOWN);

    KeyReader off;
    off.feed("\x1b[?0u", t0);
    EXPECT_EQ(off.take(t0).code, 0);
    EXPECT_FALSE(off.protocol_confirmed());
}

// Pasted text is typed as characters marked pasted, across reads, with its line breaks and
// control bytes left out: pasting never presses Enter. Keys after the paste are pressed keys.
TEST(KeyReader, BracketedPasteIsTextWithoutLineBreaks) {
    const auto t0 = KeyReader::Clock::time_point{} + 1s;
    KeyReader r;
    r.feed("\x1b[200~/tmp/a b\r\n\tc\x1b", t0);
    r.feed("[A\x7f\xc3\xa9\x1b[20", t0 + 1ms);
    r.feed("1~\r", t0 + 2ms);
    std::string pasted, pressed;
    for (pc::KeyEvent key; (key = r.take(t0 + 2ms)).code;)
        (key.pasted ? pasted : pressed) += key.code < 256 ? static_cast<char>(key.code) : '#';
    EXPECT_EQ(pasted, "/tmp/a bc[A\x82");
    EXPECT_EQ(pressed, "#");
    // a paste whose end was lost does not swallow the keys typed after it
    KeyReader lost;
    lost.feed("\x1b[200~x", t0);
    EXPECT_EQ(lost.take(t0), (pc::KeyEvent{'x', true}));
    lost.feed("\r", t0 + 2s);
    EXPECT_EQ(lost.take(t0 + 2s), (pc::KeyEvent{ENTER, false}));
}

} // namespace
