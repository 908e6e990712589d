/*
 * Feeds bytes to the key reader and takes keys out at chosen times. The times are passed in as
 * arguments, so the tests run without sleeping; take gives 0 while no key is ready.
 */
#include "pc/key_reader.h"

#include "pc/key_codes.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using pc::KeyReader;
using namespace pc::key;

TEST(KeyReader, LoneEscArrivesAfterTheShortWait) {
    KeyReader r;
    const auto t0 = KeyReader::Clock::time_point{} + 1s;
    r.feed("\x1b", t0);
    EXPECT_EQ(r.take(t0), 0);
    EXPECT_EQ(r.take(t0 + 10ms), 0);
    ASSERT_TRUE(r.deadline());
    EXPECT_EQ(*r.deadline(), t0 + KeyReader::ESC_WAIT);
    EXPECT_EQ(r.take(t0 + KeyReader::ESC_WAIT), ESC);
    EXPECT_FALSE(r.deadline());
}

TEST(KeyReader, SequenceSplitAcrossReadsIsOneKey) {
    KeyReader r;
    const auto t0 = KeyReader::Clock::time_point{} + 1s;
    r.feed("\x1b[1;", t0);
    EXPECT_EQ(r.take(t0 + 5ms), 0);
    r.feed("5H", t0 + 20ms);
    EXPECT_EQ(r.take(t0 + 40ms), CTRL_HOME); // the wait counts from the last bytes
    EXPECT_EQ(r.take(t0 + 40ms), 0);
}

// Two Esc bytes may also begin an Alt key, so both are held until the wait is over; then each take
// gives one.
TEST(KeyReader, EscPressedTwiceGivesTwoEscs) {
    KeyReader r;
    const auto t0 = KeyReader::Clock::time_point{} + 1s;
    r.feed("\x1b\x1b", t0);
    EXPECT_EQ(r.take(t0), 0);
    EXPECT_EQ(r.take(t0 + 30ms), ESC);
    EXPECT_EQ(r.take(t0 + 30ms), ESC);
}

TEST(KeyReader, ForeignBytesArePassedOver) {
    KeyReader r;
    const auto t0 = KeyReader::Clock::time_point{} + 1s;
    // The literal is split because an "a" straight after \xac would be read as part of the hex
    // escape.
    r.feed("\x1b[?1u\xe2\x82\xac"
           "a",
           t0);
    EXPECT_EQ(r.take(t0), 'a');
}

} // namespace
