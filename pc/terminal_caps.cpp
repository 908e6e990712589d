/*
 * Works out what the terminal can do from environment variables alone, without asking the
 * terminal. Values are read through the env function and put in lower case, so comparisons ignore
 * case and an unset variable counts as empty. The guesses from TERM and COLORTERM come first, and
 * the user's palette choice then replaces them.
 */
#include "pc/terminal_caps.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <utility>

namespace pc {
namespace {

std::string lower(const char* s) {
    std::string out = s ? s : "";
    // tolower is undefined for negative values, so the characters pass through unsigned char.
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

// Terminals known to have 256 colours without saying so in TERM.
constexpr std::string_view TERMS_WITH_256[] = {"256color", "kitty",   "alacritty",
                                               "foot",     "wezterm", "ghostty"};

// COLORTERM is asked first as it promises more than a TERM such as "xterm-256color", which matches
// "256color" and gives NEAREST_256.
Palette palette_of(const std::string& term, const std::string& colorterm) {
    if (colorterm == "truecolor" || colorterm == "24bit") return Palette::TRUECOLOR;
    for (std::string_view t : TERMS_WITH_256)
        if (contains(term, t)) return Palette::NEAREST_256;
    return Palette::ANSI_16;
}

// The first of LC_ALL, LC_CTYPE, LANG that is set decides, as for the C library.
bool locale_is_utf8(const Environment& env) {
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const std::string value = lower(env(name));
        // An empty value counts as unset, but the first one with text ends the search: LC_ALL=C
        // gives false even when LANG names UTF-8.
        if (!value.empty()) return contains(value, "utf-8") || contains(value, "utf8");
    }
    return false;
}

} // namespace

TerminalCaps detect_caps(const Environment& env) {
    const std::string term = lower(env("TERM"));
    TerminalCaps caps;
    caps.palette = palette_of(term, lower(env("COLORTERM")));
    const std::string chosen = lower(env("QIX_PALETTE"));
    // A name not in the table, or none at all, leaves the detected palette in place.
    for (const auto& [name, palette] : PALETTE_NAMES)
        if (chosen == name) caps.palette = palette;
    caps.utf8 = locale_is_utf8(env);
    caps.blink_as_bright = lower(env("QIX_BLINK")) == "bright";
    // TERM must match whole here, so a longer name that merely contains "linux" keeps the keyboard
    // modes and cursor shapes.
    caps.linux_console = term == "linux";
    // The Linux console knows neither keyboard protocol nor cursor shapes by these sequences.
    caps.keyboard_modes = !caps.linux_console;
    caps.cursor_shapes = !caps.linux_console;
    return caps;
}

} // namespace pc
