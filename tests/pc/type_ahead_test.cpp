/*
 * Checks pc::TypeAhead, a first-in, first-out key queue holding at most fifteen keys. drain pops
 * until the queue is empty, so its whole content can be compared with one string.
 */
#include "pc/type_ahead.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string drain(pc::TypeAhead& t) {
    std::string out;
    while (!t.empty()) out += static_cast<char>(t.pop());
    return out;
}

TEST(TypeAhead, OneSlotAlwaysStaysFree) {
    pc::TypeAhead t;
    for (int i = 0; i < 15; ++i) EXPECT_TRUE(t.push('a' + i));
    // The sixteenth key is refused, and the fifteen already waiting, a to o, stay as they were.
    EXPECT_FALSE(t.push('z'));
    EXPECT_EQ(t.size(), 15);
    EXPECT_EQ(drain(t), "abcdefghijklmno");
    // keeps working across the end of the ring
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 10; ++i) t.push('0' + i);
        EXPECT_EQ(drain(t), "0123456789");
    }
}

TEST(TypeAhead, PutKbReplacesWaitingKeysOnlyWithOneToFifteenCharacters) {
    const struct {
        std::string text;
        std::string read;
    } rows[] = {
        {"", "w"},
        {"C", "C"},
        {"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO"},
        {"ABCDEFGHIJKLMNOP", "w"},
        {"D   ", "D"}, // trailing blanks are not part of the text
        {"    ", "w"},
    };
    for (const auto& r : rows) {
        pc::TypeAhead t;
        // Reading back "w" means put_kb left the queue alone; any other result means the waiting
        // key was replaced.
        t.push('w');
        t.put_kb(r.text);
        EXPECT_EQ(drain(t), r.read) << '"' << r.text << '"';
    }
}

TEST(TypeAhead, PeekDoesNotTake) {
    pc::TypeAhead t;
    EXPECT_EQ(t.peek(), 0);
    // 280 does not fit in a byte, so this also shows that key codes are kept whole.
    t.push(280);
    EXPECT_EQ(t.peek(), 280);
    EXPECT_EQ(t.pop(), 280);
    EXPECT_EQ(t.pop(), 0);
}

} // namespace
