// "Jump to...": typed in upper case, since the listed names are; no match leaves the bar.
#include "browser/list_screen.h"
#include "browser/movement.h"
#include "browser/window_look.h"

#include "pc/key_codes.h"

#include <algorithm>

namespace browser {

namespace {

// Whether the entry's name (and, after a dot in the text, its extension) begins with it.
bool matches(const DirEntry& e, std::string_view t) {
    const std::size_t dot = t.find('.');
    if (dot == std::string_view::npos) return e.name.padded().substr(0, t.size()) == t;
    const std::string_view head = t.substr(0, dot), rest = t.substr(dot + 1);
    return e.name.padded().substr(0, head.size()) == head &&
           e.ext.clip().substr(0, rest.size()) == rest;
}

// The typed text, or nullopt after Esc.
std::optional<std::string> ask(frame::Program& p) {
    qix::FixedText<12> typed;
    ui::Screen s(popup_window(
        {4, 28, {}, 0, "JUMP"},
        {ui::Paint{2, 3, LABEL_COLOUR, "Jump to..."},
         ui::Entry{2, 14, ui::UNDER, BAR_COLOUR, 12, typed.ref(), ui::entry::UPPER, "JUMP"}}));
    p.ui.OPEN_SCREEN(s);
    p.ui.ALERT_KEYS();
    p.ui.ALERT_KEYS(pc::key::ESC);
    p.ui.ACCEPT_INPUT();
    const bool esc = p.ui.LAST_KEY() == pc::key::ESC;
    p.ui.CLOSE_SCREEN(s);
    p.ui.PLACE_CURSOR();
    if (esc) return std::nullopt;
    return typed.str();
}

} // namespace

void JUMP(frame::Program& p, Browser& b) {
    const auto typed = ask(p);
    if (!typed) return;
    const auto first = b.DIR_LIST.begin() + (b.LIST_TOP - 1);
    const auto target = std::find_if(first, b.DIR_LIST.end(),
                                     [&](const DirEntry& e) { return matches(e, *typed); });
    if (target == b.DIR_LIST.end()) return;
    const int f = static_cast<int>(target - b.DIR_LIST.begin()) + 1;
    const int count = b.entry_count();
    b.LIST_CUR = f;
    if (count > LIST_HEIGHT) {
        b.LIST_TOP = std::min(f, count - LIST_HEIGHT + 1);
        b.LIST_ROWS = LIST_HEIGHT;
    } else {
        b.LIST_TOP = 1;
        b.LIST_ROWS = count;
    }
    b.LIST_ROW = f - b.LIST_TOP + 1;
    DRAW_LIST(p, b);
}

} // namespace browser
