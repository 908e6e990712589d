/*
 * Shows error boxes for the file commands and remembers that one appeared, so that redraw repaints
 * the browser only then, and not when the call is ending.
 */
#include "browser/command_failures.h"

#include "browser/list_model.h"
#include "browser/list_screen.h"
#include "os/show_err.h"

namespace browser {

void Failures::show(frame::Program& p) {
    os::SHOW_ERR(p.ui, p.fs);
    shown_ = true;
}

void Failures::show(frame::Program& p, std::string_view text) {
    os::show_error_box(p.ui, text);
    shown_ = true;
}

void Failures::redraw(frame::Program& p, Browser& b) const {
    if (!shown_ || b.leaving) return;
    open_layout(p, b);
    DRAW_LIST(p, b);
    SHOW_TOTALS(p, b);
}

} // namespace browser
