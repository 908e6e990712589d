/*
 * Works out from the environment and the terminfo entry what the terminal can do. The shorter
 * detect_caps reads the entry that TERM names and passes it to the longer one, which fills one
 * TerminalCaps for output, keyboard and locale. Several features are switched on only if the
 * entry's string is exactly the form that the renderer sends or the decoder reads; otherwise their
 * strings stay empty or their flags false.
 */
#include "pc/terminal_caps.h"

#include "pc/key_codes.h"

#include <algorithm>
#include <cctype>
#include <clocale>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <string>
#include <string_view>
#include <utility>

namespace pc {
namespace {

std::string lower(const char* s) {
    // A null pointer, as for an unset variable, becomes an empty string.
    std::string out = s ? s : "";
    // The unsigned char parameter matters: tolower is undefined for negative values other than
    // EOF, which bytes from 0x80 up would be where char is signed.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool contains(std::string_view s, std::string_view part) {
    return s.find(part) != std::string_view::npos;
}

constexpr std::pair<std::string_view, Palette> PALETTE_NAMES[] = {{"truecolor", Palette::TRUECOLOR},
                                                                  {"24bit", Palette::TRUECOLOR},
                                                                  {"256", Palette::NEAREST_256},
                                                                  {"16", Palette::ANSI_16}};

// The forms the renderer sends for moving the cursor.
constexpr std::string_view ANSI_CURSOR_ADDRESS = "\x1b[%i%p1%d;%p2%dH";
// Compared as whole strings with the entry's hpa, so an equivalent sequence written differently
// counts as no support.
constexpr std::string_view ANSI_COLUMN_ADDRESS = "\x1b[%i%p1%dG";
// Bracketed paste as the decoder reads it.
constexpr std::string_view PASTE_START = "\x1b[200~";

// The key capabilities the program decodes.
constexpr std::pair<const char*, int> KEY_CAPABILITIES[] = {
    {"kcuu1", key::UP},         {"kcud1", key::DOWN},      {"kcub1", key::LEFT},
    {"kcuf1", key::RIGHT},      {"khome", key::HOME},      {"kend", key::END},
    {"kich1", key::INS},        {"kdch1", key::DEL},       {"kpp", key::PGUP},
    {"knp", key::PGDN},         {"kcbt", key::SHIFT_TAB},  {"kent", key::ENTER},
    {"kf1", key::F1},           {"kf2", key::F2},          {"kf3", key::F3},
    {"kf4", key::F4},           {"kf5", key::F5},          {"kf6", key::F6},
    {"kf7", key::F7},           {"kf8", key::F8},          {"kf9", key::F9},
    {"kf10", key::F10},         {"kHOM5", key::CTRL_HOME}, {"kEND5", key::CTRL_END},
    {"kPRV5", key::CTRL_PGUP},  {"kNXT5", key::CTRL_PGDN}, {"kLFT5", key::CTRL_LEFT},
    {"kRIT5", key::CTRL_RIGHT},
};

// The first of LC_ALL, LC_CTYPE, LANG that is set decides, as for the C library.
std::string locale_name(const Environment& env) {
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = env(name);
        // An empty value counts as unset: with LC_ALL empty and LANG=de_DE.UTF-8, LANG decides.
        if (value && *value) return value;
    }
    return {};
}

// The character set of a locale: from the C library where the locale is installed, else as
// its name says ("de_DE.ISO-8859-1").
std::string codeset_of(const std::string& name) {
    if (name.empty()) return {};
    if (const locale_t loc = newlocale(LC_CTYPE_MASK, name.c_str(), nullptr)) {
        // Copied into a string before freelocale, as the returned pointer may not outlive the
        // locale object.
        std::string set = nl_langinfo_l(CODESET, loc);
        freelocale(loc);
        return set;
    }
    const auto dot = name.find('.');
    if (dot == std::string::npos) return {};
    // Takes what lies between the dot and any @ modifier: in "de_DE.ISO-8859-1@euro" the dot is at
    // 5 and the @ at 16, which leaves 10 characters, "ISO-8859-1". Without an @, find returns
    // npos, the count becomes huge and substr stops at the end of the name.
    return name.substr(dot + 1, name.find('@', dot) - dot - 1);
}

bool names_utf8(const std::string& s) {
    const std::string l = lower(s.c_str());
    return contains(l, "utf-8") || contains(l, "utf8");
}

std::chrono::milliseconds esc_wait_of(const char* value) {
    constexpr int LONGEST_MS = 10'000;
    const std::string v = value ? value : "";
    // Five digits at most keep stoi from overflowing. "99999" is accepted and capped to 10000,
    // while "100000", "-5" and an empty value fall back to 100; "0" is accepted as no wait.
    if (v.empty() || v.size() > 5 || v.find_first_not_of("0123456789") != std::string::npos)
        return std::chrono::milliseconds(100);
    return std::chrono::milliseconds(std::min(std::stoi(v), LONGEST_MS));
}

KeyTable key_table(const Terminfo& info, const std::string& term) {
    KeyTable keys;
    for (const auto& [name, key] : KEY_CAPABILITIES) {
        const std::string seq = info.get(name);
        // Only strings of Esc plus at least one more byte are taken. A lone Esc or a plain control
        // character in the table would take over bytes that the decoder reads by its own rules.
        if (seq.size() > 1 && seq[0] == '\x1b') keys.sequences.emplace_back(seq, key);
    }
    // The name arrives in lower case; "st-256color" matches, but a name that merely begins with
    // "st" does not.
    keys.st_forms = term == "st" || term.starts_with("st-");
    return keys;
}

} // namespace

std::optional<std::array<char32_t, 128>> eight_bit_charset(const std::string& codeset) {
    const std::string l = lower(codeset.c_str());
    // UTF-8 and ASCII have no single-byte characters above 0x7F, so no table is made for them.
    if (l.empty() || names_utf8(l) || l == "ansi_x3.4-1968" || l == "ascii") return std::nullopt;
    // The byte order is fixed by name, so the output comes without a byte order mark and is put
    // together the same way on every host.
    const iconv_t cd = iconv_open("UTF-32LE", codeset.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::array<char32_t, 128> table{};
    for (int b = 0x80; b <= 0xFF; ++b) {
        char in = static_cast<char>(b);
        unsigned char out[4] = {};
        char* in_p = &in;
        char* out_p = reinterpret_cast<char*>(out);
        std::size_t in_left = 1, out_left = sizeof out;
        // Returns the converter to its initial state, so that a byte that failed cannot affect the
        // next one.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        // A byte without a character of its own fails and keeps its 0 entry. In ISO-8859-15, byte
        // 0xA4 gives AC 20 00 00, stored as 0x20AC at index 0x24.
        if (iconv(cd, &in_p, &in_left, &out_p, &out_left) != static_cast<std::size_t>(-1))
            table[b - 0x80] =
                out[0] | out[1] << 8 | out[2] << 16 | static_cast<char32_t>(out[3]) << 24;
    }
    iconv_close(cd);
    return table;
}

TerminalCaps detect_caps(const Environment& env, const Terminfo& info) {
    TerminalCaps caps;
    caps.term = env("TERM") ? env("TERM") : "";
    const std::string term = lower(caps.term.c_str());
    caps.described = info.found;
    caps.addressable = info.get("cup") == ANSI_CURSOR_ADDRESS;
    caps.column_moves = info.get("hpa") == ANSI_COLUMN_ADDRESS;

    const std::string colorterm = lower(env("COLORTERM"));
    const std::string chosen = lower(env("QIX_PALETTE"));
    // COLORTERM outranks the entry's colour count, and the loop below lets a known QIX_PALETTE
    // name outrank both. An unknown name leaves this choice standing.
    caps.palette = colorterm == "truecolor" || colorterm == "24bit" ? Palette::TRUECOLOR
                   : info.colours >= 256                            ? Palette::NEAREST_256
                                                                    : Palette::ANSI_16;
    for (const auto& [name, palette] : PALETTE_NAMES)
        if (chosen == name) caps.palette = palette;
    const char* no_color = env("NO_COLOR");
    // A non-empty NO_COLOR wins even over a chosen palette; a low colour count gives way to one.
    caps.monochrome = (no_color && *no_color) || (info.colours < 8 && chosen.empty());

    const std::string locale = locale_name(env);
    caps.utf8 = names_utf8(locale);
    caps.blink_as_bright = lower(env("QIX_BLINK")) == "bright";
    caps.linux_console = term == "linux";
    // Terminals of the xterm family: the flag, or modified keys in xterm's form; and tmux, which
    // reads modifyOtherKeys whatever TERM it was given (often "screen").
    const bool in_tmux = env("TMUX") != nullptr;
    caps.keyboard_modes =
        !caps.linux_console &&
        (info.xterm_extensions || info.get("kLFT5").starts_with("\x1b[1;") || in_tmux);

    caps.alt_screen_on = info.get("smcup");
    caps.alt_screen_kept = in_tmux;
    caps.alt_screen_off = info.get("rmcup");
    caps.clear_screen = info.get("clear");
    caps.keypad_on = info.get("smkx");
    caps.keypad_off = info.get("rmkx");
    // Paste mode is requested only if the terminal's start mark is the one the decoder knows,
    // since other marks would be read as ordinary input.
    const bool paste = !info.get("BE").empty() && info.get("PS") == PASTE_START;
    caps.paste_on = paste ? info.get("BE") : "";
    caps.paste_off = paste ? info.get("BD") : "";
    caps.autowrap_off = info.get("rmam");
    caps.autowrap_on = info.get("smam");
    caps.cursor_hide = info.get("civis");
    caps.cursor_show = info.get("cnorm");
    const std::string set_shape = info.get("Ss"), reset_shape = info.get("Se");
    // Both strings are required, so the shape is never changed on a terminal that names no way to
    // restore it.
    const bool shapes = !set_shape.empty() && !reset_shape.empty();
    caps.block_cursor = shapes ? with_parameter(set_shape, 1) : "";
    caps.underline_cursor = shapes ? with_parameter(set_shape, 3) : "";
    caps.cursor_reset = shapes ? reset_shape : "";

    caps.esc_wait = esc_wait_of(env("ESCDELAY"));
    caps.keys = key_table(info, term);
    // Left empty for UTF-8, as a table would make the decoder read each high byte as a character.
    if (!caps.utf8) caps.keys.high_half = eight_bit_charset(codeset_of(locale));
    return caps;
}

TerminalCaps detect_caps(const Environment& env) {
    const char* term = env("TERM");
    // An unset TERM is looked up as an empty name, because a null pointer must not become a
    // string.
    return detect_caps(env, read_terminfo(term ? term : ""));
}

} // namespace pc
