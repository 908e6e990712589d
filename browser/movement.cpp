/*
 * Keeps four linked numbers in step: the entry under the bar, the first entry shown, the bar's row
 * and the rows in use, counted from 1. A step inside the window changes only the bar's numbers;
 * one past its edge also shifts LIST_TOP and scrolls or redraws the list. TAG_ONE builds on the
 * single steps, and place_bar is left to the callers.
 */
#include "browser/movement.h"

#include "browser/list_model.h"
#include "browser/list_screen.h"

#include <algorithm>

namespace browser {

void MOVE_DOWN(frame::Program& p, Browser& b) {
    b.LIST_DIR = DOWN;
    if (b.LIST_ROW < b.LIST_ROWS) {
        ++b.LIST_ROW;
        ++b.LIST_CUR;
    } else if (b.LIST_CUR < b.entry_count()) {
        ++b.LIST_TOP;
        ++b.LIST_CUR;
        scroll_list(p, b, 1);
        SHOW_ARROWS(p, b);
    }
}

void MOVE_UP(frame::Program& p, Browser& b) {
    b.LIST_DIR = UP;
    if (b.entry_count() == 1) return;
    if (b.LIST_ROW > 1) {
        --b.LIST_ROW;
        --b.LIST_CUR;
        SHOW_ARROWS(p, b);
    } else if (b.LIST_TOP > 1) {
        --b.LIST_TOP;
        --b.LIST_CUR;
        // A window with fewer rows in use than LIST_HEIGHT gains one as its top moves up: with 20
        // entries and LIST_TOP going from 18 to 17, LIST_ROWS goes from 3 to 4.
        if (b.LIST_ROWS < LIST_HEIGHT) b.LIST_ROWS = b.entry_count() - b.LIST_TOP + 1;
        scroll_list(p, b, -1);
        SHOW_ARROWS(p, b);
    }
}

void PAGE_DOWN(frame::Program& p, Browser& b) {
    b.LIST_DIR = DOWN;
    const int count = b.entry_count();
    if (b.LIST_ROW != b.LIST_ROWS) {
        b.LIST_CUR += b.LIST_ROWS - b.LIST_ROW;
        b.LIST_ROW = b.LIST_ROWS;
        return;
    }
    // With 40 entries and 15 rows, entry 15 leads to 30 under LIST_TOP 16; another full page would
    // pass the end, so the window then stops at 26 to 40.
    if (b.LIST_CUR + LIST_HEIGHT < count) {
        b.LIST_TOP += LIST_HEIGHT;
        b.LIST_CUR += LIST_HEIGHT;
    } else if (count > LIST_HEIGHT) {
        b.LIST_TOP = count - LIST_HEIGHT + 1;
        b.LIST_CUR = count;
    } else {
        b.LIST_TOP = 1;
        b.LIST_CUR = count;
    }
    b.LIST_ROWS = std::min(LIST_HEIGHT, count);
    b.LIST_ROW = b.LIST_CUR - b.LIST_TOP + 1;
    DRAW_LIST(p, b);
}

void PAGE_UP(frame::Program& p, Browser& b) {
    b.LIST_DIR = UP;
    if (b.entry_count() == 1) return;
    if (b.LIST_ROW != 1) {
        b.LIST_CUR -= b.LIST_ROW - 1;
        b.LIST_ROW = 1;
        return;
    }
    if (b.LIST_TOP > LIST_HEIGHT) {
        b.LIST_TOP -= LIST_HEIGHT;
        b.LIST_CUR -= LIST_HEIGHT;
    } else {
        b.LIST_TOP = b.LIST_CUR = 1;
    }
    DRAW_LIST(p, b);
}

void MOVE_HOME(frame::Program& p, Browser& b) {
    b.LIST_DIR = UP;
    b.LIST_TOP = b.LIST_CUR = b.LIST_ROW = 1;
    DRAW_LIST(p, b);
}

void MOVE_END(frame::Program& p, Browser& b) {
    b.LIST_DIR = DOWN;
    const int count = b.entry_count();
    if (count > LIST_HEIGHT) {
        b.LIST_TOP = count - LIST_HEIGHT + 1;
        b.LIST_ROWS = LIST_HEIGHT;
    } else {
        b.LIST_TOP = 1;
        b.LIST_ROWS = count;
    }
    b.LIST_CUR = count;
    b.LIST_ROW = b.LIST_CUR - b.LIST_TOP + 1;
    DRAW_LIST(p, b);
}

void TAG_ONE(frame::Program& p, Browser& b) {
    DirEntry& e = b.highlighted();
    if (e.is_dir()) {
        p.ui.BEEP();
        return;
    }
    toggle_tag(b, e);
    DRAW_LIST(p, b);
    if (b.LIST_CUR == 1) b.LIST_DIR = DOWN;
    // MOVE_UP also sets LIST_DIR to UP, so later tags continue upward until entry 1 turns it DOWN.
    const bool last = b.LIST_CUR == b.entry_count();
    if ((b.LIST_DIR == UP && b.LIST_CUR > 1) || last)
        MOVE_UP(p, b);
    else if (b.LIST_DIR == DOWN)
        MOVE_DOWN(p, b);
}

} // namespace browser
