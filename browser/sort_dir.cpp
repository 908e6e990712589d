// SORT_DIR and its "Directory Arrangement" window.
#include "browser/list_model.h"
#include "browser/list_screen.h"
#include "browser/window_look.h"

#include "pc/key_codes.h"

#include <algorithm>
#include <cstring>

namespace browser {

namespace {

enum Order : std::uint8_t { ASK = 0, BY_NAME = 1, BY_EXT = 2, BY_SIZE = 3 };

// The order the user picks, or ASK when the window is left with Esc.
std::uint8_t ask_order(frame::Program& p) {
    const auto item = [](int col, const char* text) {
        return ui::MenuItem{2, col, ui::UNDER, BAR_COLOUR, text};
    };
    ui::Screen s(popup_window(
        {4, 44, " Directory Arrangement ", 11, "SRT_ORD"},
        {ui::Paint{2, 3, LABEL_COLOUR, "Listing Sort Order:"},
         ui::Menu{"SRT_ORD", {}, {item(25, "Name"), item(32, "Ext"), item(38, "Size")}, true}}));
    p.ui.OPEN_SCREEN(s);
    p.ui.PLACE_CURSOR();
    std::uint8_t order = ASK;
    for (;;) {
        p.ui.ALERT_KEYS();
        p.ui.ALERT_KEYS(pc::key::ESC);
        p.ui.ACCEPT_INPUT();
        if (p.ui.LAST_KEY() == pc::key::ESC) break;
        if (p.ui.LAST_CHOICE() != 0) {
            order = static_cast<std::uint8_t>(p.ui.LAST_CHOICE());
            break;
        }
    }
    p.ui.CLOSE_SCREEN(s);
    return order;
}

template <std::size_t N> int compare(const qix::FixedText<N>& a, const qix::FixedText<N>& b) {
    return std::memcmp(a.padded().data(), b.padded().data(), N);
}

// Directory entries first, each group ascending by the chosen field; equal keys by name, so
// that the order never depends on the order of reading.
bool before(std::uint8_t order, const DirEntry& a, const DirEntry& b) {
    if (a.is_dir() != b.is_dir()) return a.is_dir();
    if (order == BY_EXT) {
        if (const int c = compare(a.ext, b.ext)) return c < 0;
    } else if (order == BY_SIZE) {
        if (a.length != b.length) return a.length < b.length;
    }
    if (const int c = compare(a.name, b.name)) return c < 0;
    return compare(a.ext, b.ext) < 0;
}

} // namespace

void SORT_DIR(frame::Program& p, Browser& b) {
    if (p.BROWSE_SORT() == ASK) {
        const std::uint8_t order = ask_order(p);
        if (order == ASK) {
            DRAW_LIST(p, b); // in the order read, rather than a blank list
            return;
        }
        p.BROWSE_SORT() = order;
    }
    const std::uint8_t order = p.BROWSE_SORT();
    const auto less = [order](const DirEntry& x, const DirEntry& y) { return before(order, x, y); };
    // A list in order already (sorted again after a reading) is left as it is.
    if (!std::is_sorted(b.DIR_LIST.begin(), b.DIR_LIST.end(), less))
        std::sort(b.DIR_LIST.begin(), b.DIR_LIST.end(), less);
    DRAW_LIST(p, b);
}

} // namespace browser
