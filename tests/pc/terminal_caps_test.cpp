/*
 * Checks how terminal capabilities are worked out from environment variables and the terminfo
 * database. Each case passes a made-up environment through caps_with to detect_caps, so the
 * variables of the shell running the tests are not looked up through it, while the terminfo
 * entries read are those installed on the machine. The resulting capabilities are then checked
 * directly, turned into the strings sent on entering and leaving by terminal_modes, or used
 * through their key table by decode_key.
 */
#include "pc/terminal_caps.h"

#include "pc/key_codes.h"
#include "pc/terminal_modes.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <string>
#include <string_view>

namespace {

// Stands in for getenv: a name missing from the map gives a null pointer, as an unset variable
// does, while a name mapped to "" counts as set but empty. The map is a by-value parameter, so the
// pointers handed out hold only until this function returns.
pc::TerminalCaps caps_with(std::map<std::string, std::string> vars) {
    return pc::detect_caps([&](const char* name) -> const char* {
        const auto it = vars.find(name);
        return it == vars.end() ? nullptr : it->second.c_str();
    });
}

// The rows fix the order of precedence. COLORTERM lifts a plain xterm to true colour, a 256color
// name in TERM gives the middle palette, and QIX_PALETTE beats both in either direction: it raises
// xterm to TRUECOLOR and lowers a truecolor terminal to ANSI_16.
TEST(TerminalCaps, PaletteFromTheEnvironment) {
    const struct {
        std::map<std::string, std::string> env;
        pc::Palette palette;
    } rows[] = {
        {{{"TERM", "xterm-256color"}, {"COLORTERM", "truecolor"}}, pc::Palette::TRUECOLOR},
        {{{"TERM", "xterm"}, {"COLORTERM", "24bit"}}, pc::Palette::TRUECOLOR},
        {{{"TERM", "tmux-256color"}}, pc::Palette::NEAREST_256},
        {{{"TERM", "screen-256color"}}, pc::Palette::NEAREST_256},
        {{{"TERM", "xterm"}}, pc::Palette::ANSI_16},
        {{{"TERM", "linux"}}, pc::Palette::ANSI_16},
        {{{"TERM", "xterm"}, {"QIX_PALETTE", "truecolor"}}, pc::Palette::TRUECOLOR},
        {{{"TERM", "xterm-256color"}, {"COLORTERM", "truecolor"}, {"QIX_PALETTE", "16"}},
         pc::Palette::ANSI_16},
    };
    for (const auto& r : rows) EXPECT_EQ(caps_with(r.env).palette, r.palette);
}

// LC_ALL outranks LC_CTYPE, which outranks LANG: with LC_ALL=C the UTF-8 in LANG no longer counts.
// Both spellings, UTF-8 and utf8, are accepted, and with no variable set the answer is no.
TEST(TerminalCaps, LocaleDecidesUtf8AsTheCLibraryDoes) {
    EXPECT_TRUE(caps_with({{"LANG", "C.UTF-8"}}).utf8);
    EXPECT_TRUE(caps_with({{"LANG", "POSIX"}, {"LC_CTYPE", "de_DE.utf8"}}).utf8);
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

bool has(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

// Each terminal gets what its terminfo entry says it has, and nothing else: the alternate
// screen, keypad transmit, bracketed paste, the xterm keyboard modes, cursor shapes.
TEST(TerminalCaps, EachTerminalGetsWhatItsEntrySays) {
    // One row per terminal, used twice: against the capability fields and against the bytes
    // terminal_modes builds from them, so the two cannot drift apart unnoticed.
    const struct {
        const char* term;
        bool addressable, alt_screen, keypad, paste, keyboard_modes, shapes, monochrome;
    } rows[] = {
        {"dumb", false, false, false, false, false, false, true},
        {"vt100", true, false, true, false, false, false, true},
        {"linux", true, false, false, false, false, false, false},
        {"xterm-256color", true, true, true, true, true, true, false},
        {"tmux-256color", true, true, true, true, true, true, false},
        {"st-256color", true, true, true, true, true, true, false},
        {"rxvt-unicode-256color", true, true, true, false, false, false, false},
        {"no-such-terminal", false, false, false, false, false, false, true},
    };
    for (const auto& r : rows) {
        // st's entry comes with ncurses-term (scripts/deps.sh), which a machine may lack
        if (std::string_view(r.term).starts_with("st") && !pc::read_terminfo(r.term).found) {
            // Only the st row may be passed over; for the other rows a missing entry makes the
            // expectations fail.
            std::cout << "no terminfo entry for " << r.term << ", not checked\n";
            continue;
        }
        const pc::TerminalCaps c = caps_with({{"TERM", r.term}, {"LANG", "C.UTF-8"}});
        EXPECT_EQ(c.addressable, r.addressable) << r.term;
        // An empty string means that the terminal lacks the capability.
        EXPECT_EQ(!c.alt_screen_on.empty(), r.alt_screen) << r.term;
        EXPECT_EQ(!c.keypad_on.empty(), r.keypad) << r.term;
        EXPECT_EQ(!c.paste_on.empty(), r.paste) << r.term;
        EXPECT_EQ(c.keyboard_modes, r.keyboard_modes) << r.term;
        EXPECT_EQ(c.cursor_shapes(), r.shapes) << r.term;
        EXPECT_EQ(c.monochrome, r.monochrome) << r.term;
        const pc::TerminalModes m = pc::terminal_modes(c);
        EXPECT_EQ(has(m.enter, "\x1b[?1049h"), r.alt_screen) << r.term;
        EXPECT_EQ(has(m.enter, "\x1b[>1u"), r.keyboard_modes) << r.term;
        EXPECT_EQ(has(m.enter, "\x1b[>4;1m"), r.keyboard_modes) << r.term;
        EXPECT_EQ(has(m.enter, "\x1b[?2004h"), r.paste) << r.term;
        if (r.keypad) {
            EXPECT_TRUE(has(m.leave, c.keypad_off.c_str())) << r.term;
        }
    }
    // An entry that is missing and one that offers little both leave a terminal unaddressable;
    // described tells them apart.
    EXPECT_FALSE(caps_with({{"TERM", "no-such-terminal"}}).described);
    EXPECT_TRUE(caps_with({{"TERM", "dumb"}}).described);
    // xterm keeps the window title on its stack through its own alternate-screen strings
    const pc::TerminalModes xterm = pc::terminal_modes(caps_with({{"TERM", "xterm-256color"}}));
    EXPECT_TRUE(has(xterm.enter, "\x1b[22;0;0t"));
    EXPECT_TRUE(has(xterm.leave, "\x1b[23;0;0t"));
    EXPECT_EQ(caps_with({{"TERM", "xterm-256color"}}).cursor_reset, "\x1b[2 q");
    // inside tmux the alternate screen may be entered again without losing what it shows
    EXPECT_TRUE(caps_with({{"TERM", "tmux-256color"}, {"TMUX", "/tmp/tmux-0/default,1,0"}})
                    .alt_screen_kept);
    EXPECT_FALSE(caps_with({{"TERM", "st-256color"}}).alt_screen_kept);
    // and gets the keyboard modes whatever TERM it was given
    EXPECT_FALSE(caps_with({{"TERM", "screen"}}).keyboard_modes);
    // TERM is the same as in the line before, so TMUX alone makes the difference.
    EXPECT_TRUE(
        caps_with({{"TERM", "screen"}, {"TMUX", "/tmp/tmux-0/default,1,0"}}).keyboard_modes);
    // a terminal without an alternate screen is cleared on the way out
    EXPECT_TRUE(pc::terminal_modes(caps_with({{"TERM", "linux"}})).leave.ends_with("\x1b[H\x1b[J"));
    EXPECT_FALSE(has(pc::terminal_modes(caps_with({{"TERM", "xterm-256color"}})).leave, "\x1b[J"));
    // vt100 moves along a row only by the full address
    EXPECT_FALSE(caps_with({{"TERM", "vt100"}}).column_moves);
}

// The keys are decoded as the terminal's key capabilities say: rxvt's Home and End, st's forms.
TEST(TerminalCaps, KeysFromTheTerminalsEntry) {
    const pc::TerminalCaps rxvt = caps_with({{"TERM", "rxvt-unicode-256color"}});
    EXPECT_EQ(pc::decode_key("\x1b[7~", false, rxvt.keys).key, pc::key::HOME);
    EXPECT_EQ(pc::decode_key("\x1b[8^", false, rxvt.keys).key, pc::key::CTRL_END);
    const pc::TerminalCaps st = caps_with({{"TERM", "st-256color"}});
    EXPECT_TRUE(st.keys.st_forms);
    // With st's forms both the short sequence and the usual 3~ must decode to the same key.
    EXPECT_EQ(pc::decode_key("\x1b[P", false, st.keys).key, pc::key::DEL);
    EXPECT_EQ(pc::decode_key("\x1b[3~", false, st.keys).key, pc::key::DEL);
    const pc::TerminalCaps linux_caps = caps_with({{"TERM", "linux"}});
    EXPECT_EQ(pc::decode_key("\x1b\t", false, linux_caps.keys).key, pc::key::SHIFT_TAB);
    EXPECT_FALSE(caps_with({{"TERM", "xterm-256color"}}).keys.st_forms);
}

TEST(TerminalCaps, NoColorEscDelayAndTheLocalesCharacterSet) {
    EXPECT_TRUE(caps_with({{"TERM", "xterm-256color"}, {"NO_COLOR", "1"}}).monochrome);
    // NO_COLOR counts only when it is not empty.
    EXPECT_FALSE(caps_with({{"TERM", "xterm-256color"}, {"NO_COLOR", ""}}).monochrome);
    // Naming a palette brings colour even to vt100, which is monochrome in the table above.
    EXPECT_FALSE(caps_with({{"TERM", "vt100"}, {"QIX_PALETTE", "16"}}).monochrome);
    using std::chrono::milliseconds;
    EXPECT_EQ(caps_with({{"TERM", "xterm"}}).esc_wait, milliseconds(100));
    EXPECT_EQ(caps_with({{"TERM", "xterm"}, {"ESCDELAY", "300"}}).esc_wait, milliseconds(300));
    // Zero is a valid wait, not a sign of an unset variable; text that is no number falls back to
    // the default of 100 ms.
    EXPECT_EQ(caps_with({{"TERM", "xterm"}, {"ESCDELAY", "0"}}).esc_wait, milliseconds(0));
    EXPECT_EQ(caps_with({{"TERM", "xterm"}, {"ESCDELAY", "soon"}}).esc_wait, milliseconds(100));
    // typed text: UTF-8 unless the locale names an 8-bit character set
    EXPECT_FALSE(caps_with({{"LANG", "C"}}).keys.high_half);
    EXPECT_FALSE(caps_with({{"LANG", "C.UTF-8"}}).keys.high_half);
    const pc::TerminalCaps latin1 = caps_with({{"LC_ALL", "fr_FR.ISO-8859-1"}});
    // Stops the test here if there is no table, since the next line dereferences it.
    ASSERT_TRUE(latin1.keys.high_half);
    // The table starts at byte 0x80, so byte 0xE9 is found at index 0x69 (105).
    EXPECT_EQ((*latin1.keys.high_half)[0xE9 - 0x80], U'\u00E9');
}

} // namespace
