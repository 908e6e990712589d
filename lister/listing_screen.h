// The listing screen: 23 x 80 at row 3, the archive's name and kind, the column heading, 15
// list rows, the totals and the key legend; and the drawing of the list on it.
#pragma once

#include "frame/state/program.h"
#include "frame/ui/list_view.h"
#include "lister/listing.h"

namespace lister {

ui::ScreenDef listing_screen(Listing& l);

// A member's cells on its row: tag, name, extension, sizes, date, time, ratio, method, path.
ui::ListRow member_row(const Member& m);

// The rows from top (blank below the last member), the arrows, the bar on its row.
void draw_page(Listing& l, ui::ListView& list);
// The arrows beside the first and the last row: members above, members after the page.
void show_arrows(Listing& l, ui::ListView& list);
// The totals row's fields from the listing.
void show_totals(frame::Program& p, Listing& l);

} // namespace lister
