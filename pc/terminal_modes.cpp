/*
 * Turns the capability flags into four byte strings once, with an empty piece for a feature that
 * is off, so writing them needs no further test.
 */
#include "pc/terminal_modes.h"

#include "pc/escapes.h"

namespace pc {

TerminalModes terminal_modes(const TerminalCaps& caps) {
    const std::string keys_on = caps.keyboard_modes ? esc::KEYBOARD_MODES_ON : "";
    const std::string keys_off = caps.keyboard_modes ? esc::KEYBOARD_MODES_OFF : "";
    const std::string shape = caps.cursor_shapes ? esc::CURSOR_DEFAULT_SHAPE : "";
    TerminalModes m;
    m.enter = std::string(esc::TITLE_PUSH) + esc::ALT_SCREEN_ON + keys_on + esc::AUTOWRAP_OFF +
              esc::CURSOR_HIDE;
    m.to_child = esc::COLOURS_RESET + keys_off + shape + esc::AUTOWRAP_ON + esc::CURSOR_SHOW;
    m.from_child = esc::PLAIN_TEXT + std::string(esc::PROGRAM_MODES_OFF) + keys_on +
                   esc::AUTOWRAP_OFF + esc::CURSOR_HIDE;
    // The keyboard modes go off before the alternate screen does, because kitty keeps them
    // separately for each screen.
    m.leave = m.to_child + esc::PROGRAM_MODES_OFF + esc::ALT_SCREEN_OFF + esc::TITLE_POP;
    return m;
}

} // namespace pc
