#include "dos/host_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct TextCase {
    const char* host;                 // UTF-8 (or bytes that are not)
    std::optional<std::string> cp437; // its code page 437 form, when complete
    const char* shown;                // what the screen draws
    bool utf8;
};

class HostText : public testing::TestWithParam<TextCase> {};

TEST_P(HostText, ConvertsBothWaysAndShowsWhatItLacks) {
    const TextCase& c = GetParam();
    EXPECT_EQ(dos::is_utf8(c.host), c.utf8);
    EXPECT_EQ(dos::cp437_from_host(c.host), c.cp437);
    EXPECT_EQ(dos::cp437_shown(c.host), c.shown);
    if (c.cp437) {
        EXPECT_EQ(dos::host_from_cp437(*c.cp437), c.host);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, HostText,
    testing::Values(
        TextCase{"README.TXT", "README.TXT", "README.TXT", true},
        TextCase{"CAFÉ.TXT", "CAF\x90.TXT", "CAF\x90.TXT", true},
        TextCase{"café über ½ ┤",
                 "caf\x82 \x81"
                 "ber \xAB \xB4",
                 "caf\x82 \x81"
                 "ber \xAB \xB4",
                 true},
        // Characters the code page lacks: one stand-in each, however many bytes they take.
        TextCase{"€uro", std::nullopt, "?uro", true},
        TextCase{"日本.txt", std::nullopt, "??.txt", true},
        TextCase{"\xF0\x9F\x98\x80", std::nullopt, "?", true},
        // Bytes that are not UTF-8: a stray continuation, a cut-off sequence, a long form of
        // "/", a surrogate, a value past U+10FFFF.
        TextCase{"a\x80"
                 "b",
                 std::nullopt, "a?b", false},
        TextCase{"caf\xC3", std::nullopt, "caf?", false},
        TextCase{"\xC0\xAF", std::nullopt, "??", false},
        TextCase{"\xED\xA0\x80", std::nullopt, "???", false},
        TextCase{"\xF4\x90\x80\x80", std::nullopt, "????", false}));

TEST(HostText, EveryUpperByteComesBackFromItsHostForm) {
    for (int b = 0x80; b <= 0xFF; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const std::string host = dos::host_from_cp437(byte);
        EXPECT_TRUE(dos::is_utf8(host)) << b;
        EXPECT_EQ(dos::cp437_from_host(host), byte) << b;
    }
}

} // namespace
