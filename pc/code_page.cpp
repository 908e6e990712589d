/*
 * Translates code page 437 bytes to Unicode or plain ASCII, and typed Unicode back to bytes, by
 * fixed tables. A byte indexes its table directly on the way out, and append_utf8 can then encode
 * the Unicode character for the terminal. The way back is a binary search in a sorted copy of the
 * table's upper half, made at first use and kept as the only state.
 */
#include "pc/code_page.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace pc {
namespace {

// clang-format off
constexpr std::array<char32_t, 256> UNICODE_OF = {
    U' ',  U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'⌂',
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0',
};

// One character per byte, rows of 16 as above; printable ASCII stands for itself.
constexpr std::string_view ASCII_LOW = " oo*****#o#*****><|!PS_|^v><L-^v";
// Indexed by byte minus 0x80: the shade 0xB0 is at 48, the first character of the fourth group,
// and gives #.
constexpr std::string_view ASCII_HIGH =
    "CueaaaaceeeiiiAA" "EaAooouuyOUcLYPf" "aiounNao?--%%!<>" "###|++++++|+++++"
    "++++-++++++++-++" "+++++++++++#####" "aBGpSsutFOOd8fen" "=+><()/~o..vn2# ";
// clang-format on
static_assert(ASCII_LOW.size() == 32 && ASCII_HIGH.size() == 128);

using Reverse = std::array<std::pair<char32_t, std::uint8_t>, 128>;

// The upper half sorted by Unicode, for looking up typed characters.
Reverse make_reverse() {
    Reverse r{};
    // Unicode comes first in the pair, so the plain pair order sorts by it; é enters as U+00E9
    // with 0x82.
    for (int i = 0; i < 128; ++i) r[i] = {UNICODE_OF[128 + i], static_cast<std::uint8_t>(128 + i)};
    std::sort(r.begin(), r.end());
    return r;
}

} // namespace

char32_t cp437_to_unicode(std::uint8_t ch) {
    return UNICODE_OF[ch];
}

std::optional<std::uint8_t> unicode_to_cp437(char32_t u) {
    // 0x7F is left out because the table has the glyph ⌂ there, not the control character. Control
    // characters, and the glyphs of the low bytes such as ☺, are not in the reverse table either
    // and end as nullopt.
    if (u >= 0x20 && u < 0x7F) return static_cast<std::uint8_t>(u);
    static const Reverse reverse = make_reverse();
    const auto it = std::lower_bound(reverse.begin(), reverse.end(), u,
                                     [](const auto& e, char32_t v) { return e.first < v; });
    // lower_bound stops at the first entry not below u, which may be a larger neighbour or the
    // end, so equality has to be tested.
    if (it == reverse.end() || it->first != u) return std::nullopt;
    return it->second;
}

char cp437_to_ascii(std::uint8_t ch) {
    // The range tests run upwards, so the last line sees only 0x80 and above and its subtraction
    // cannot go below zero.
    if (ch < 0x20) return ASCII_LOW[ch];
    if (ch == 0x7F) return '^';
    if (ch < 0x80) return static_cast<char>(ch);
    return ASCII_HIGH[ch - 0x80];
}

void append_utf8(std::string& out, char32_t u) {
    auto byte = [&](unsigned v) { out.push_back(static_cast<char>(v)); };
    if (u < 0x80) {
        byte(u);
    } else if (u < 0x800) {
        // The lead byte tells the length, and each byte after it carries six bits: é, U+00E9,
        // becomes C3 A9.
        byte(0xC0 | (u >> 6));
        byte(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        // Three bytes serve the frame and block characters: █, U+2588, becomes E2 96 88.
        byte(0xE0 | (u >> 12));
        byte(0x80 | ((u >> 6) & 0x3F));
        byte(0x80 | (u & 0x3F));
    } else {
        byte(0xF0 | (u >> 18));
        byte(0x80 | ((u >> 12) & 0x3F));
        byte(0x80 | ((u >> 6) & 0x3F));
        byte(0x80 | (u & 0x3F));
    }
}

} // namespace pc
