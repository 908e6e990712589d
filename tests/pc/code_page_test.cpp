/*
 * Checks the conversions between code page 437 bytes, Unicode, plain ASCII and UTF-8. The upper
 * half of the code page is compared with the character map installed on the system, unpacked
 * through gzip, and that test is skipped where the map is missing. The other tests use small
 * tables and sweeps over byte ranges.
 */
#include "pc/code_page.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

namespace {

constexpr const char* CHARMAP = "/usr/share/i18n/charmaps/IBM437.gz";

// byte -> Unicode from lines such as "<U00C7>     /x80         LATIN CAPITAL ...".
std::map<int, char32_t> read_charmap() {
    std::map<int, char32_t> m;
    const std::string cmd = std::string("gzip -dc ") + CHARMAP;
    FILE* f = popen(cmd.c_str(), "r");
    // An empty map makes the size check in the calling test fail, so a pipe that cannot be opened
    // does not pass unnoticed.
    if (!f) return m;
    std::array<char, 256> line{};
    while (fgets(line.data(), line.size(), f)) {
        unsigned u = 0, b = 0;
        // Only lines that yield both numbers count, which drops the header lines. The blank in the
        // format matches any run of blanks: the sample line above stores 0xC7 under 0x80.
        if (std::sscanf(line.data(), "<U%x> /x%x", &u, &b) == 2) m[static_cast<int>(b)] = u;
    }
    pclose(f);
    return m;
}

TEST(CodePage, UpperHalfMatchesTheSystemCharmap) {
    if (!std::filesystem::exists(CHARMAP)) GTEST_SKIP() << CHARMAP << " is missing (locales)";
    const auto charmap = read_charmap();
    ASSERT_GE(charmap.size(), 255u);
    // Stops before 0xFF, which the table in the next test covers.
    for (int b = 0x80; b <= 0xFE; ++b) {
        ASSERT_TRUE(charmap.count(b)) << std::hex << b;
        EXPECT_EQ(static_cast<unsigned>(pc::cp437_to_unicode(static_cast<std::uint8_t>(b))),
                  static_cast<unsigned>(charmap.at(b)))
            << "byte 0x" << std::hex << b;
    }
}

TEST(CodePage, ControlRangeShowsThePcGlyphs) {
    const struct {
        std::uint8_t ch;
        char32_t u;
    } rows[] = {{0x00, U' '}, {0x01, U'☺'}, {0x07, U'•'}, {0x0D, U'♪'}, {0x10, U'►'},
                {0x1A, U'→'}, {0x1F, U'▼'}, {0x7F, U'⌂'}, {0xFF, 0xA0}, {'A', U'A'}};
    for (const auto& r : rows) EXPECT_EQ(pc::cp437_to_unicode(r.ch), r.u) << int(r.ch);
}

TEST(CodePage, TypedUnicodeGivesItsByteBack) {
    EXPECT_EQ(pc::unicode_to_cp437(U'é'), 0x82);
    EXPECT_EQ(pc::unicode_to_cp437(U'a'), 'a');
    EXPECT_EQ(pc::unicode_to_cp437(U'€'), std::nullopt);
    EXPECT_EQ(pc::unicode_to_cp437(0x1B), std::nullopt); // control codes are keys, not text
    // Each upper byte must survive the way to Unicode and back, so no two of them may share a
    // character.
    for (int b = 0x80; b <= 0xFF; ++b)
        EXPECT_EQ(pc::unicode_to_cp437(pc::cp437_to_unicode(static_cast<std::uint8_t>(b))), b);
}

TEST(CodePage, AsciiFaceDrawsFramesAndShades) {
    const std::string frame = "\xD5\xCD\xB8\xB3\xD4\xBE\xC4\xDA\xB0\xB1\xB2\xDB\x82\xFB";
    std::string ascii;
    for (unsigned char c : frame) ascii += pc::cp437_to_ascii(c);
    EXPECT_EQ(ascii, "+-+|++-+####ev");
    // Whatever the byte, the result must be printable ASCII, from the blank to the tilde, so no
    // control code can reach the terminal this way.
    for (int b = 0; b < 256; ++b) {
        const char a = pc::cp437_to_ascii(static_cast<std::uint8_t>(b));
        EXPECT_TRUE(a >= 0x20 && a < 0x7F) << b;
    }
}

TEST(CodePage, Utf8Encoding) {
    const struct {
        char32_t u;
        const char* bytes;
    } rows[] = {
        {U'A', "A"}, {U'é', "\xC3\xA9"}, {U'═', "\xE2\x95\x90"}, {0x1F600, "\xF0\x9F\x98\x80"}};
    for (const auto& r : rows) {
        std::string s;
        pc::append_utf8(s, r.u);
        EXPECT_EQ(s, r.bytes);
    }
}

} // namespace
