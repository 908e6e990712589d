#include "pc/terminal_modes.h"

#include "pc/escapes.h"

namespace pc {

TerminalModes terminal_modes(const TerminalCaps& caps) {
    const std::string keys_on = caps.keyboard_modes ? esc::KEYBOARD_MODES_ON : "";
    const std::string keys_off = caps.keyboard_modes ? esc::KEYBOARD_MODES_OFF : "";
    // What the program itself relies on, in the order the terminal takes it.
    const std::string own_modes =
        caps.keypad_on + caps.paste_on + keys_on + caps.autowrap_off + caps.cursor_hide;
    TerminalModes m;
    m.enter = caps.alt_screen_on + own_modes;
    m.to_child = esc::COLOURS_RESET + keys_off + caps.paste_off + caps.keypad_off +
                 caps.autowrap_on + caps.cursor_show;
    m.from_child = esc::PLAIN_TEXT + std::string(esc::PROGRAM_MODES_OFF) + own_modes;
    // Without an alternate screen the program's last screen would stay under the prompt.
    const std::string screen_off =
        caps.alt_screen_on.empty() ? esc::COLOURS_RESET + caps.clear_screen : caps.alt_screen_off;
    m.leave = m.to_child + esc::PROGRAM_MODES_OFF + screen_off;
    m.alt_screen = caps.alt_screen_on;
    m.cursor_reset = caps.cursor_reset;
    return m;
}

} // namespace pc
