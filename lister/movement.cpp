/*
 * Moves the bar by changing top, row and page_rows, then derives current from them and redraws.
 * Row stays within 1 to page_rows and the page within the members; page_rows is below 15 only when
 * there are fewer than 15 members. Each move also records the direction that Space follows.
 */
#include "lister/movement.h"

#include "frame/ui/cp437.h"
#include "lister/listing_screen.h"

#include <algorithm>

namespace lister {

namespace {

void sync_current(Listing& l) {
    l.current = l.top + l.row - 1;
}

// The page that ends with the last member.
void last_page(Listing& l) {
    if (l.count() > PAGE) {
        // 40 members give top 26, so the page shows 26 to 40.
        l.top = l.count() - (PAGE - 1);
        l.page_rows = PAGE;
    } else {
        l.top = 1;
        l.page_rows = static_cast<int>(l.count());
    }
}

} // namespace

void move_down(Listing& l, ui::ListView& list) {
    l.down = true;
    if (l.row < l.page_rows) {
        ++l.row;
    } else if (l.current < l.count()) {
        // Reached only with a full page, so the new bottom row is top + 14: from top 1 and row 15,
        // member 16 comes in.
        ++l.top;
        list.scroll_up(member_row(l.at(l.top + PAGE - 1)));
    }
    sync_current(l);
    list.place_bar(l.row);
    show_arrows(l, list);
}

void move_up(Listing& l, ui::ListView& list) {
    l.down = false;
    if (l.count() == 1) return;
    if (l.row > 1) {
        --l.row;
    } else if (l.top > 1) {
        --l.top;
        list.scroll_down(member_row(l.at(l.top)));
    }
    sync_current(l);
    list.place_bar(l.row);
    show_arrows(l, list);
}

void page_down(Listing& l, ui::ListView& list) {
    l.down = true;
    if (l.row != l.page_rows) {
        l.row = l.page_rows;
    } else if (l.current + PAGE < l.count()) {
        // With 40 members, current 15 gives 30 < 40 and top becomes 16; current 30 gives 45, so
        // the last page is shown from 26.
        l.top += PAGE;
        l.page_rows = PAGE;
    } else {
        last_page(l);
        l.row = l.page_rows;
    }
    sync_current(l);
    draw_page(l, list);
}

void page_up(Listing& l, ui::ListView& list) {
    l.down = false;
    if (l.count() == 1) return;
    if (l.row != 1) {
        l.row = 1;
    } else {
        l.top = l.top > PAGE ? l.top - PAGE : 1;
        l.page_rows = static_cast<int>(std::min<std::int64_t>(PAGE, l.count() - l.top + 1));
    }
    sync_current(l);
    draw_page(l, list);
}

void go_first(Listing& l, ui::ListView& list) {
    l.down = false;
    l.top = 1;
    l.row = 1;
    l.page_rows = static_cast<int>(std::min<std::int64_t>(PAGE, l.count()));
    sync_current(l);
    draw_page(l, list);
}

void go_last(Listing& l, ui::ListView& list) {
    l.down = true;
    last_page(l);
    l.row = static_cast<int>(l.count() - l.top + 1);
    sync_current(l);
    draw_page(l, list);
}

void toggle_and_move_on(Listing& l, ui::ListView& list) {
    Member& m = l.highlighted();
    m.tag = m.tagged() ? ' ' : ui::cp::CHECK_MARK;
    // Asked after the change, so a new tag adds 1 and a removed one takes 1 off.
    l.tagged += m.tagged() ? 1 : -1;
    // Drawn before the move, since a scroll draws only the incoming row and would leave the old
    // tag showing.
    draw_page(l, list);
    if (l.count() == 1) return;
    if (l.current == 1) l.down = true;
    if (l.current == l.count()) l.down = false;
    if (l.down)
        move_down(l, list);
    else
        move_up(l, list);
}

void tag_all(Listing& l, ui::ListView& list) {
    for (std::int64_t n = 1; n <= l.count(); ++n) {
        // Skipped because it is in the count already.
        if (l.at(n).tagged()) continue;
        l.at(n).tag = ui::cp::CHECK_MARK;
        ++l.tagged;
    }
    draw_page(l, list);
}

void untag_all(Listing& l, ui::ListView& list) {
    for (std::int64_t n = 1; n <= l.count(); ++n) l.at(n).tag = ' ';
    l.tagged = 0;
    draw_page(l, list);
}

} // namespace lister
