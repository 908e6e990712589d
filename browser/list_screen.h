// The browser's two layouts and the drawing of the list on them: each list row shows one
// entry (tag, name, extension, size or kind; in the wide layout date, time and attributes),
// the highlight bar lies on LIST_ROW, and arrows show entries above and below the window.
#pragma once

#include "browser/browser_state.h"
#include "frame/state/program.h"
#include "frame/ui/screen_def.h"

#include <string>

namespace browser {

// The window of the layout BROWSE_WIDE chooses (0 narrow, 1 wide).
ui::ScreenDef layout_screen(Browser& b, bool wide);
// Opens the current layout's window over the screen (closing the one open).
void open_layout(frame::Program& p, Browser& b);
void close_layout(frame::Program& p, Browser& b);

// Redraws the list rows from LIST_TOP, the arrows and the "Files Tagged" field.
void DRAW_LIST(frame::Program& p, Browser& b);
// The arrow cells from LIST_TOP, LIST_ROWS and the entry count.
void SHOW_ARROWS(frame::Program& p, Browser& b);
// Draws list row r (1-15) from its entry; blank past the rows in use.
void draw_row(frame::Program& p, Browser& b, int r);
// The highlight bar onto LIST_ROW.
void place_bar(Browser& b);
// Shows c in the tag cell of the bar's row, marking the row a command will act on.
void mark_tag_cell(frame::Program& p, Browser& b, char c);
// Scrolls the list area one line: up (count 1) brings the last row in use in at the bottom,
// down (-1) the first row at the top; the bar stays on its row.
void scroll_list(frame::Program& p, Browser& b, int count);

// The cells of a list row from the bar's first column (3) on, without colour.
std::string row_cells(const DirEntry& e, bool wide);

} // namespace browser
