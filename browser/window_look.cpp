/*
 * Turns a Popup into a framed window by adding the browser's window colour and deciding whether it
 * is centred.
 */
#include "browser/window_look.h"

#include "frame/ui/look.h"

namespace browser {

// Only row and col both 0 mean centred; giving just one of them counts as a fixed place.
ui::ScreenDef popup_window(const Popup& w, std::vector<ui::Element> contents) {
    return ui::framed_window({.rows = w.rows,
                              .cols = w.cols,
                              .colour = WINDOW_COLOUR,
                              .title = w.title,
                              .title_col = w.title_col,
                              .help = w.help,
                              .row = w.row,
                              .col = w.col,
                              .centred = w.row == 0 && w.col == 0},
                             std::move(contents));
}

} // namespace browser
