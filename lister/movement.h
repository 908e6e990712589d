// The bar's movement over the listing, page by page and line by line; a move at the edge of
// the page scrolls the rows one line and draws only the row it brings in.
#pragma once

#include "frame/ui/list_view.h"
#include "lister/listing.h"

namespace lister {

void move_down(Listing& l, ui::ListView& list);
void move_up(Listing& l, ui::ListView& list);
void page_down(Listing& l, ui::ListView& list);
void page_up(Listing& l, ui::ListView& list);
void go_first(Listing& l, ui::ListView& list);
void go_last(Listing& l, ui::ListView& list);
// Space: the tag toggled, then on by one member in the direction of the last move (turning
// at either end).
void toggle_and_move_on(Listing& l, ui::ListView& list);
void tag_all(Listing& l, ui::ListView& list);
void untag_all(Listing& l, ui::ListView& list);

} // namespace lister
