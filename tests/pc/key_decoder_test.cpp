#include "pc/key_decoder.h"

#include "pc/key_codes.h"
#include "pc/terminal_caps.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace pc::key;
using pc::DecodedKey;

} // namespace

namespace pc {
void PrintTo(const DecodedKey& d, std::ostream* os) {
    *os << "{status " << d.status << ", key " << d.key << ", length " << d.length << "}";
}
} // namespace pc

namespace {

struct Row {
    const char* bytes;
    int key;
};

// Every form a key arrives in, as whole reads: one key per row, all bytes used.
const Row KEY_ROWS[] = {
    // single bytes
    {"\r", ENTER},
    {"\n", CTRL_ENTER},
    {"\t", TAB},
    {"\x7f", BACKSPACE},
    {"\b", BACKSPACE},
    {"a", 'a'},
    {"Z", 'Z'},
    {" ", ' '},
    {"\x01", 1},
    {"\x1a", 26},
    // cursor keys: CSI and application mode SS3
    {"\x1b[A", UP},
    {"\x1b[B", DOWN},
    {"\x1b[C", RIGHT},
    {"\x1b[D", LEFT},
    {"\x1bOA", UP},
    {"\x1bOB", DOWN},
    {"\x1bOC", RIGHT},
    {"\x1bOD", LEFT},
    {"\x1bOM", ENTER}, // keypad Enter
    // the keypad's characters in keypad-transmit mode
    {"\x1bOk", '+'},
    {"\x1bOm", '-'},
    {"\x1bOj", '*'},
    {"\x1bOo", '/'},
    {"\x1bOn", '.'},
    {"\x1bOp", '0'},
    {"\x1bOy", '9'},
    // Home and End in their four forms
    {"\x1b[H", HOME},
    {"\x1bOH", HOME},
    {"\x1b[1~", HOME},
    {"\x1b[7~", HOME},
    {"\x1b[F", END},
    {"\x1bOF", END},
    {"\x1b[4~", END},
    {"\x1b[8~", END},
    {"\x1b[2~", INS},
    {"\x1b[3~", DEL},
    {"\x1b[5~", PGUP},
    {"\x1b[6~", PGDN},
    {"\x1b[Z", SHIFT_TAB},
    // F1-F4: SS3 P-S, rxvt CSI 11~-14~, Linux console CSI [A-[D, kitty CSI P-S
    {"\x1bOP", F1},
    {"\x1bOQ", F2},
    {"\x1bOR", F3},
    {"\x1bOS", F4},
    {"\x1b[11~", F1},
    {"\x1b[12~", F2},
    {"\x1b[13~", F3},
    {"\x1b[14~", F4},
    {"\x1b[[A", F1},
    {"\x1b[[B", F2},
    {"\x1b[[C", F3},
    {"\x1b[[D", F4},
    {"\x1b[[E", F5},
    {"\x1b[P", F1},
    {"\x1b[S", F4},
    // F5-F10
    {"\x1b[15~", F5},
    {"\x1b[17~", F6},
    {"\x1b[18~", F7},
    {"\x1b[19~", F8},
    {"\x1b[20~", F9},
    {"\x1b[21~", F10},
    // modified keys, xterm style
    {"\x1b[1;5H", CTRL_HOME},
    {"\x1b[1;5F", CTRL_END},
    {"\x1b[5;5~", CTRL_PGUP},
    {"\x1b[6;5~", CTRL_PGDN},
    {"\x1b[1;5D", CTRL_LEFT},
    {"\x1b[1;5C", CTRL_RIGHT},
    {"\x1b[1;2P", SHIFT_F1},
    {"\x1b[1;5P", CTRL_F1},
    {"\x1b[1;3P", ALT_F1},
    {"\x1b[15;2~", SHIFT_F1 + 4},
    {"\x1b[21;5~", CTRL_F1 + 9},
    {"\x1b[1;2D", LEFT},
    {"\x1b[1;2A", UP},
    {"\x1bO5P", CTRL_F1},
    // rxvt: ^ for Ctrl, $ for Shift, lower-case arrows, shifted F-keys from 23~, Esc for Alt
    {"\x1b[7^", CTRL_HOME},
    {"\x1b[8^", CTRL_END},
    {"\x1b[5^", CTRL_PGUP},
    {"\x1b[6^", CTRL_PGDN},
    {"\x1b[11^", CTRL_F1},
    {"\x1bOd", CTRL_LEFT},
    {"\x1bOc", CTRL_RIGHT},
    {"\x1b[d", LEFT},
    {"\x1b[23~", SHIFT_F1},
    {"\x1b[34~", SHIFT_F1 + 9},
    {"\x1b[2$", INS},
    {"\x1b\x1b[11~", ALT_F1},
    // kitty keyboard protocol
    {"\x1b[27u", ESC},
    {"\x1b[13u", ENTER},
    {"\x1b[9;2u", SHIFT_TAB},
    {"\x1b[127u", BACKSPACE},
    {"\x1b[97;5u", 1},
    {"\x1b[57414u", ENTER},
    {"\x1b[57414;5u", CTRL_ENTER},
    {"\x1b[57399u", '0'},
    {"\x1b[57417u", LEFT},
    {"\x1b[1;129P", F1},
    {"\x1b[1;133P", CTRL_F1},
    {"\x1b[99:67;5u", 3},
    // Ctrl-Enter in all its forms: kitty, xterm modifyOtherKeys, Ctrl-J
    {"\x1b[13;5u", CTRL_ENTER},
    {"\x1b[13;6u", CTRL_ENTER},
    {"\x1b[13;7u", CTRL_ENTER},
    {"\x1b[13;8u", CTRL_ENTER},
    {"\x1b[27;5;13~", CTRL_ENTER},
    {"\x1b[27;6;13~", CTRL_ENTER},
    {"\x1b[27;8;13~", CTRL_ENTER},
    {"\x1b[106;5u", CTRL_ENTER},
    {"\x1b[27;5;106~", CTRL_ENTER},
    {"\x1b[13;2u", ENTER},
    // typed characters in UTF-8 give their code page 437 byte
    {"\xc3\xa9", 0x82},
    {"\xc3\x87", 0x80},
    {"\xc3\x9f", 0xE1},
    {"\xe2\x94\x80", 0xC4},
    {"\x1b[233u", 0x82},
};

TEST(KeyDecoder, EveryFormGivesItsKey) {
    for (const Row& r : KEY_ROWS) {
        const std::string bytes = r.bytes;
        EXPECT_EQ(pc::decode_key(bytes, true), (DecodedKey{DecodedKey::KEY, r.key, bytes.size()}))
            << "bytes: " << testing::PrintToString(bytes);
    }
}

// A key's bytes may come in two reads, split anywhere: every beginning of a form waits for the
// rest rather than giving a key of its own.
TEST(KeyDecoder, EveryBeginningOfAFormWaitsForTheRest) {
    for (const Row& r : KEY_ROWS) {
        const std::string bytes = r.bytes;
        for (std::size_t n = 1; n < bytes.size(); ++n)
            EXPECT_EQ(pc::decode_key(bytes.substr(0, n), true).status, DecodedKey::PARTIAL)
                << testing::PrintToString(bytes.substr(0, n));
    }
}

// The modified F-keys, F1 to F10, in the forms of xterm (and its family), old xterm's SS3,
// and rxvt (^ for Ctrl, shifted numbers, Esc before for Alt), which the Linux console shares
// for Shift.
TEST(KeyDecoder, ModifiedFunctionKeysOneToTen) {
    const char* XTERM_FINALS[] = {"P", "Q", "R", "S", "15~", "17~", "18~", "19~", "20~", "21~"};
    const int RXVT_NUMBERS[] = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21};
    const int RXVT_SHIFTED[] = {23, 24, 25, 26, 28, 29, 31, 32, 33, 34};
    const struct {
        int modifier; // as the terminal counts it
        int first;    // the code of F1 with it
    } MODIFIERS[] = {{2, SHIFT_F1}, {5, CTRL_F1}, {3, ALT_F1}};
    for (int i = 0; i < 10; ++i) {
        const std::string xterm = XTERM_FINALS[i];
        const bool lettered = xterm.size() == 1;
        for (const auto& m : MODIFIERS) {
            const std::string mod = std::to_string(m.modifier);
            const std::string form =
                lettered ? "\x1b[1;" + mod + xterm : "\x1b[" + xterm.substr(0, 2) + ";" + mod + "~";
            EXPECT_EQ(pc::decode_key(form, true).key, m.first + i) << testing::PrintToString(form);
            if (lettered) {
                const std::string ss3 = "\x1bO" + mod + xterm;
                EXPECT_EQ(pc::decode_key(ss3, true).key, m.first + i)
                    << testing::PrintToString(ss3);
            }
        }
        const std::string plain = "\x1b[" + std::to_string(RXVT_NUMBERS[i]) + "~";
        const std::string rxvt[] = {"\x1b[" + std::to_string(RXVT_SHIFTED[i]) + "~",
                                    "\x1b[" + std::to_string(RXVT_NUMBERS[i]) + "^",
                                    "\x1b" + plain};
        EXPECT_EQ(pc::decode_key(plain, true).key, F1 + i);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(pc::decode_key(rxvt[k], true).key, MODIFIERS[k].first + i)
                << testing::PrintToString(rxvt[k]);
    }
}

// Bytes that are no key of the system are passed over whole, so the next key is read cleanly.
TEST(KeyDecoder, ForeignSequencesAreSkippedWhole) {
    const char* rows[] = {"\x1b[?0u", "\x1b[99;3u", "\x1b[201~", "\x1b[1;5E", "\x1b[[Z",
                          "\xe2\x82\xac", "\xff", "\x00",
                          // numbers past any key's: 2^32 + 3 and 2^32 + 97 name no Del, no "a"
                          "\x1b[4294967299~", "\x1b[4294967393u", "\x1b[222222222220:z"};
    for (const char* r : rows) {
        const std::string bytes = *r ? r : std::string(1, '\0');
        const DecodedKey d = pc::decode_key(bytes, true);
        EXPECT_EQ(d.status, DecodedKey::IGNORED) << testing::PrintToString(bytes);
        EXPECT_EQ(d.length, bytes.size()) << testing::PrintToString(bytes);
    }
}

// A lone Esc waits for the reader's short timeout; then it is the Esc key.
TEST(KeyDecoder, LoneEscAndIncompleteSequences) {
    const struct {
        const char* bytes;
        DecodedKey waiting; // while more bytes may come
        DecodedKey timed_out;
    } rows[] = {
        {"\x1b", {DecodedKey::PARTIAL, 0, 0}, {DecodedKey::KEY, ESC, 1}},
        {"\x1b\x1b", {DecodedKey::PARTIAL, 0, 0}, {DecodedKey::KEY, ESC, 1}},
        {"\xc3", {DecodedKey::PARTIAL, 0, 0}, {DecodedKey::IGNORED, 0, 1}},
        // a sequence cut short by the wait is a late key's beginning, never Esc
        {"\x1b[", {DecodedKey::PARTIAL, 0, 0}, {DecodedKey::IGNORED, 0, 2}},
        {"\x1bO", {DecodedKey::PARTIAL, 0, 0}, {DecodedKey::IGNORED, 0, 2}},
        {"\x1b[1;5", {DecodedKey::PARTIAL, 0, 0}, {DecodedKey::IGNORED, 0, 5}},
        {"\x1b[[", {DecodedKey::PARTIAL, 0, 0}, {DecodedKey::IGNORED, 0, 3}},
        // Esc and a key read together: that key with Alt, which no screen uses
        {"\x1bx", {DecodedKey::IGNORED, 0, 2}, {DecodedKey::IGNORED, 0, 2}},
        {"\x1b\r", {DecodedKey::IGNORED, 0, 2}, {DecodedKey::IGNORED, 0, 2}},
        {"\x1b\xc3", {DecodedKey::PARTIAL, 0, 0}, {DecodedKey::IGNORED, 0, 2}},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(pc::decode_key(r.bytes, true), r.waiting) << testing::PrintToString(r.bytes);
        EXPECT_EQ(pc::decode_key(r.bytes, false), r.timed_out) << testing::PrintToString(r.bytes);
    }
}

// A flood of Esc bytes (held down, pasted) is read one Esc at a time, never all at once.
TEST(KeyDecoder, ARunOfEscBytesIsEscKeysOneByOne) {
    const std::string run(200'000, '\x1b');
    for (const bool more : {true, false})
        EXPECT_EQ(pc::decode_key(run, more), (DecodedKey{DecodedKey::KEY, ESC, 1}));
    EXPECT_EQ(pc::decode_key("\x1b\x1b\x1bOP", true), (DecodedKey{DecodedKey::KEY, ESC, 1}));
    EXPECT_EQ(pc::decode_key("\x1b\x1bOP", true).key, F1 + pc::key::ALT_FKEY);
}

TEST(KeyDecoder, KeysFollowingEachOtherInOneRead) {
    std::string bytes = "\x1b[A\x1b\x1b\x1b[B\xc3\xa9q\x1b[13;5u";
    std::vector<int> keys;
    while (!bytes.empty()) {
        const DecodedKey d = pc::decode_key(bytes, false);
        ASSERT_NE(d.status, DecodedKey::PARTIAL);
        if (d.status == DecodedKey::KEY) keys.push_back(d.key);
        bytes.erase(0, d.length);
    }
    EXPECT_EQ(keys, (std::vector<int>{UP, ESC, DOWN, 0x82, 'q', CTRL_ENTER}));
}

// Alt and a letter arrive as Esc and the letter in rxvt, VTE and st: Alt-C on the main menu
// must not be Esc (which ends the program), nor C.
TEST(KeyDecoder, AltWithAKeyIsOneKeyNeverEsc) {
    for (const char* bytes : {"\x1b"
                              "c",
                              "\x1b"
                              "C",
                              "\x1b"
                              "d",
                              "\x1b"
                              "1",
                              "\x1bx", "\x1b\xc3\xa9", "\x1b\x7f"}) {
        for (const bool more : {true, false}) {
            const DecodedKey d = pc::decode_key(bytes, more);
            EXPECT_EQ(d.status, DecodedKey::IGNORED) << testing::PrintToString(bytes);
            EXPECT_EQ(d.length, std::string(bytes).size()) << testing::PrintToString(bytes);
        }
    }
    // Esc pressed twice is still two Escs, and Esc before a whole sequence its Alt form
    EXPECT_EQ(pc::decode_key("\x1b\x1b"
                             "c",
                             true),
              (DecodedKey{DecodedKey::KEY, ESC, 1}));
    EXPECT_EQ(pc::decode_key("\x1b\x1b[D", true), (DecodedKey{DecodedKey::KEY, LEFT, 4}));
}

// The terminal's own key strings (terminfo) come first where terminals differ; st, outside
// keypad-transmit mode, sends CSI P for Delete, which is kitty's F1 elsewhere.
TEST(KeyDecoder, TheTerminalsOwnKeysComeFirst) {
    pc::KeyTable own;
    own.sequences = {{"\x1b[8~", CTRL_END}, {"\x1b[8~~", F9}, {"\x1b\t", SHIFT_TAB}};
    EXPECT_EQ(pc::decode_key("\x1b[8~", false, own), (DecodedKey{DecodedKey::KEY, CTRL_END, 4}));
    EXPECT_EQ(pc::decode_key("\x1b[8~~", true, own), (DecodedKey{DecodedKey::KEY, F9, 5}));
    EXPECT_EQ(pc::decode_key("\x1b[8~", true, own).status, DecodedKey::PARTIAL);
    EXPECT_EQ(pc::decode_key("\x1b\t", true, own), (DecodedKey{DecodedKey::KEY, SHIFT_TAB, 2}));
    EXPECT_EQ(pc::decode_key("\x1b[A", true, own).key, UP);

    pc::KeyTable st;
    st.st_forms = true;
    const Row st_rows[] = {{"\x1b[P", DEL},        {"\x1b[4h", INS}, {"\x1b[J", CTRL_END},
                           {"\x1b[1;5P", CTRL_F1}, {"\x1b[3~", DEL}, {"\x1b[2~", INS}};
    for (const Row& r : st_rows)
        EXPECT_EQ(pc::decode_key(r.bytes, true, st).key, r.key) << testing::PrintToString(r.bytes);
    EXPECT_EQ(pc::decode_key("\x1b[P", true).key, F1);
}

// In an 8-bit locale typed text is in the locale's character set, not UTF-8.
TEST(KeyDecoder, TypedTextInTheLocalesCharacterSet) {
    pc::KeyTable latin1;
    latin1.high_half = pc::eight_bit_charset("ISO-8859-1");
    ASSERT_TRUE(latin1.high_half);
    EXPECT_EQ(pc::decode_key("\xe9", true, latin1), (DecodedKey{DecodedKey::KEY, 0x82, 1}));
    EXPECT_EQ(pc::decode_key("\xc7x", true, latin1), (DecodedKey{DecodedKey::KEY, 0x80, 1}));
    EXPECT_EQ(pc::decode_key("\xa4", true, latin1).status, DecodedKey::IGNORED); // no such glyph
    pc::KeyTable koi8;
    koi8.high_half = pc::eight_bit_charset("KOI8-R");
    ASSERT_TRUE(koi8.high_half);
    EXPECT_EQ(pc::decode_key("\x80", true, koi8).key, 0xC4); // KOI8's first box line
    EXPECT_FALSE(pc::eight_bit_charset("UTF-8"));
    EXPECT_FALSE(pc::eight_bit_charset("ANSI_X3.4-1968"));
    EXPECT_EQ(pc::decode_key("\xc3\xa9", true), (DecodedKey{DecodedKey::KEY, 0x82, 2}));
}

// The replies and markers the reader acts on.
TEST(KeyDecoder, PasteMarkersAndTheProtocolsReply) {
    EXPECT_EQ(pc::decode_key("\x1b[200~x", true), (DecodedKey{DecodedKey::PASTE_START, 0, 6}));
    EXPECT_EQ(pc::decode_key("\x1b[?1u", true), (DecodedKey{DecodedKey::PROTOCOL_CONFIRMED, 0, 5}));
    EXPECT_EQ(pc::decode_pasted("\x1b[201~", true), (DecodedKey{DecodedKey::PASTE_END, 0, 6}));
    EXPECT_EQ(pc::decode_pasted("\x1b[20", true).status, DecodedKey::PARTIAL);
    for (const char* control : {"\r", "\n", "\t", "\x1b[A", "\x7f", "\x03"})
        EXPECT_EQ(pc::decode_pasted(control, false), (DecodedKey{DecodedKey::IGNORED, 0, 1}))
            << testing::PrintToString(control);
    EXPECT_EQ(pc::decode_pasted("a\r", true), (DecodedKey{DecodedKey::KEY, 'a', 1}));
}

} // namespace
