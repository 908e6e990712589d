#include "pc/terminal_modes.h"

namespace pc {
namespace {

constexpr const char* ALT_SCREEN_ON = "\x1b[?1049h";
constexpr const char* ALT_SCREEN_OFF = "\x1b[?1049l";
constexpr const char* KEYBOARD_MODES_ON = "\x1b[>1u\x1b[>4;1m";
constexpr const char* KEYBOARD_MODES_OFF = "\x1b[<u\x1b[>4m";
constexpr const char* AUTOWRAP_OFF = "\x1b[?7l";
constexpr const char* AUTOWRAP_ON = "\x1b[?7h";
constexpr const char* CURSOR_HIDE = "\x1b[?25l";
constexpr const char* CURSOR_SHOW = "\x1b[?25h";
constexpr const char* CURSOR_DEFAULT_SHAPE = "\x1b[0 q";
constexpr const char* COLOURS_RESET = "\x1b[0m";
// A child may end with attributes (bold, reverse, underline) and a line-drawing character set
// still chosen: cells drawn afterwards set only their colours, so these go back to plain.
constexpr const char* PLAIN_TEXT = "\x1b[0m\x1b(B\x0f";

} // namespace

TerminalModes terminal_modes(const TerminalCaps& caps) {
    const std::string keys_on = caps.keyboard_modes ? KEYBOARD_MODES_ON : "";
    const std::string keys_off = caps.keyboard_modes ? KEYBOARD_MODES_OFF : "";
    const std::string shape = caps.cursor_shapes ? CURSOR_DEFAULT_SHAPE : "";
    TerminalModes m;
    m.enter = std::string(ALT_SCREEN_ON) + keys_on + AUTOWRAP_OFF + CURSOR_HIDE;
    m.to_child = COLOURS_RESET + keys_off + shape + AUTOWRAP_ON + CURSOR_SHOW;
    m.from_child = PLAIN_TEXT + keys_on + AUTOWRAP_OFF + CURSOR_HIDE;
    m.leave = m.to_child + ALT_SCREEN_OFF;
    return m;
}

} // namespace pc
