#include "pc/terminal_modes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

bool has(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

// Each mode the program sets, with the sequence that undoes it.
const struct {
    const char* on;
    const char* off;
} MODES[] = {{"\x1b[?1049h", "\x1b[?1049l"},
             {"\x1b[>1u", "\x1b[<u"},
             {"\x1b[>4;1m", "\x1b[>4m"},
             {"\x1b[?7l", "\x1b[?7h"},
             {"\x1b[?25l", "\x1b[?25h"}};

TEST(TerminalModes, LeavingUndoesEveryModeEntered) {
    const pc::TerminalModes m = pc::terminal_modes(pc::TerminalCaps{});
    for (const auto& mode : MODES) {
        EXPECT_TRUE(has(m.enter, mode.on)) << mode.on;
        EXPECT_TRUE(has(m.leave, mode.off)) << mode.off;
    }
}

TEST(TerminalModes, ChildKeepsTheScreenButGetsPlainKeys) {
    const pc::TerminalModes m = pc::terminal_modes(pc::TerminalCaps{});
    EXPECT_FALSE(has(m.to_child, "\x1b[?1049"));
    EXPECT_FALSE(has(m.from_child, "\x1b[?1049"));
    EXPECT_FALSE(has(m.from_child, "\x1b[2J"));
    for (const char* off : {"\x1b[<u", "\x1b[>4m", "\x1b[?7h", "\x1b[?25h"})
        EXPECT_TRUE(has(m.to_child, off)) << off;
    // back from the child: its attributes and character set are undone before cells are drawn
    for (const char* on : {"\x1b[0m", "\x1b(B", "\x0f", "\x1b[>1u", "\x1b[>4;1m", "\x1b[?7l"})
        EXPECT_TRUE(has(m.from_child, on)) << testing::PrintToString(on);
}

// What a program may set and leave set is undone when the terminal comes back and at the end.
TEST(TerminalModes, ModesAProgramMaySetAreUndoneComingBackAndLeaving) {
    const pc::TerminalModes m = pc::terminal_modes(pc::TerminalCaps{});
    for (const char* off : {"\x1b[?1000l", "\x1b[?1003l", "\x1b[?1006l", "\x1b[?2004l", "\x1b[?1l",
                            "\x1b>", "\x1b[4l", "\x1b[?6l", "\x1b[r"}) {
        EXPECT_TRUE(has(m.from_child, off)) << testing::PrintToString(off);
        EXPECT_TRUE(has(m.leave, off)) << testing::PrintToString(off);
    }
}

TEST(TerminalModes, LinuxConsoleGetsNoKeyboardModes) {
    pc::TerminalCaps caps;
    caps.keyboard_modes = false;
    const pc::TerminalModes m = pc::terminal_modes(caps);
    EXPECT_FALSE(has(m.enter, "\x1b[>"));
    EXPECT_FALSE(has(m.leave, "\x1b[<u"));
}

} // namespace
