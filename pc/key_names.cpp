/*
 * Finds the text for a key code by trying four forms in turn: the table of named keys, the F-key
 * ranges, the control codes and the plain code page byte, with "?" for whatever is left. The table
 * has to come first, since a space also fits the last form and would show as a bare blank.
 */
#include "pc/key_names.h"

#include "pc/key_codes.h"

#include <utility>

namespace pc {
namespace {

using namespace pc::key;

constexpr std::pair<int, const char*> NAMED_KEYS[] = {
    {ESC, "Esc"},
    {ENTER, "Enter"},
    {BACKSPACE, "Backspace"},
    {TAB, "Tab"},
    {HOME, "Home"},
    {UP, "Up"},
    {PGUP, "PgUp"},
    {LEFT, "Left"},
    {RIGHT, "Right"},
    {END, "End"},
    {DOWN, "Down"},
    {PGDN, "PgDn"},
    {INS, "Ins"},
    {DEL, "Del"},
    {SHIFT_TAB, "Shift-Tab"},
    {CTRL_ENTER, "Ctrl-Enter"},
    {CTRL_HOME, "Ctrl-Home"},
    {CTRL_PGUP, "Ctrl-PgUp"},
    {CTRL_LEFT, "Ctrl-Left"},
    {CTRL_RIGHT, "Ctrl-Right"},
    {CTRL_END, "Ctrl-End"},
    {CTRL_PGDN, "Ctrl-PgDn"},
    {' ', "Space"},
};

constexpr std::pair<int, const char*> F_KEY_PREFIXES[] = {
    {0, ""}, {SHIFT_FKEY, "Shift-"}, {CTRL_FKEY, "Ctrl-"}, {ALT_FKEY, "Alt-"}};

} // namespace

std::string key_name(int code) {
    for (const auto& [key, name] : NAMED_KEYS)
        if (key == code) return name;
    // The code SHIFT_FKEY + F1 + 4 lies in the second range and gives 4 + 1, so "Shift-F5".
    for (const auto& [offset, prefix] : F_KEY_PREFIXES)
        if (code >= F1 + offset && code <= F10 + offset)
            return prefix + std::string("F") + std::to_string(code - F1 - offset + 1);
    // Code 1 gives '@' + 1, "Ctrl-A"; code 0 falls through to "?".
    if (code > 0 && code < 0x20) return "Ctrl-" + std::string(1, static_cast<char>('@' + code));
    if (code >= 0x20 && code <= 0xFF) return std::string(1, static_cast<char>(code));
    return "?";
}

} // namespace pc
