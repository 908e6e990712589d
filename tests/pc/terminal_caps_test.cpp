/*
 * Feeds pc::detect_caps chosen environment variables and checks the palette, UTF-8, keyboard and
 * blink results. Each case gives caps_with a map, and the lookup function it passes on answers
 * from that map alone, not from the environment of the test run.
 */
#include "pc/terminal_caps.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

pc::TerminalCaps caps_with(std::map<std::string, std::string> vars) {
    // A name missing from the map gives nullptr, as getenv does for an unset variable. The
    // returned pointers refer to strings inside vars, so they hold only during this call.
    return pc::detect_caps([&](const char* name) -> const char* {
        const auto it = vars.find(name);
        return it == vars.end() ? nullptr : it->second.c_str();
    });
}

TEST(TerminalCaps, PaletteFromTheEnvironment) {
    // The last row settles precedence: QIX_PALETTE=16 wins over a COLORTERM of truecolor and gives
    // ANSI_16.
    const struct {
        std::map<std::string, std::string> env;
        pc::Palette palette;
    } rows[] = {
        {{{"TERM", "xterm-256color"}, {"COLORTERM", "truecolor"}}, pc::Palette::TRUECOLOR},
        {{{"TERM", "xterm"}, {"COLORTERM", "24bit"}}, pc::Palette::TRUECOLOR},
        {{{"TERM", "tmux-256color"}}, pc::Palette::NEAREST_256},
        {{{"TERM", "xterm-kitty"}}, pc::Palette::NEAREST_256},
        {{{"TERM", "xterm"}}, pc::Palette::ANSI_16},
        {{{"TERM", "linux"}}, pc::Palette::ANSI_16},
        {{{"TERM", "xterm"}, {"QIX_PALETTE", "truecolor"}}, pc::Palette::TRUECOLOR},
        {{{"TERM", "xterm-256color"}, {"COLORTERM", "truecolor"}, {"QIX_PALETTE", "16"}},
         pc::Palette::ANSI_16},
    };
    for (const auto& r : rows) EXPECT_EQ(caps_with(r.env).palette, r.palette);
}

TEST(TerminalCaps, LocaleDecidesUtf8AsTheCLibraryDoes) {
    EXPECT_TRUE(caps_with({{"LANG", "C.UTF-8"}}).utf8);
    EXPECT_TRUE(caps_with({{"LANG", "POSIX"}, {"LC_CTYPE", "de_DE.utf8"}}).utf8);
    // LC_ALL outranks LANG, so C hides the UTF-8 locale.
    EXPECT_FALSE(caps_with({{"LANG", "en_US.UTF-8"}, {"LC_ALL", "C"}}).utf8);
    EXPECT_FALSE(caps_with({}).utf8);
}

TEST(TerminalCaps, LinuxConsoleAndBlinkSetting) {
    const pc::TerminalCaps linux_caps = caps_with({{"TERM", "linux"}});
    EXPECT_TRUE(linux_caps.linux_console);
    EXPECT_FALSE(linux_caps.keyboard_modes);
    EXPECT_TRUE(caps_with({{"TERM", "xterm"}}).keyboard_modes);
    EXPECT_FALSE(caps_with({}).blink_as_bright);
    EXPECT_TRUE(caps_with({{"QIX_BLINK", "bright"}}).blink_as_bright);
}

} // namespace
