/*
 * Shows the message window and the parameters window, each a local ui::Screen that is opened,
 * waited on and closed within one call. Both get their frame from one builder. Their fields refer
 * to text kept outside the window, so that text has to live at least as long as the window does.
 */
#include "lister/lister_windows.h"

#include "frame/ui/look.h"
#include "pc/key_codes.h"

namespace lister {

namespace {

constexpr int COLOUR = ui::colour::WINDOW;

// A framed window with its shadow (the size holds it), its title centred on the top frame,
// placed by the window layer.
ui::ScreenDef small_window(int rows, int cols, std::string_view title, std::string_view help,
                           std::vector<ui::Element> contents) {
    // A title of 16 characters in 47 columns starts at (46 - 16) / 2 + 1 = 16.
    const int title_col = (cols - 1 - static_cast<int>(title.size())) / 2 + 1;
    return ui::framed_window({.rows = rows,
                              .cols = cols,
                              .colour = COLOUR,
                              .title = title,
                              .title_col = title_col,
                              .help = help},
                             std::move(contents));
}

} // namespace

void show_message(frame::Program& p, std::string_view message) {
    // Declared before the window whose field refers to it, so it is destroyed after it.
    qix::FixedText<42> text(message);
    ui::Screen window(small_window(4, 47, " Message Window ", "MSGSCR",
                                   {ui::TextField{2, 3, COLOUR, 42, text.ref()}}));
    p.ui.OPEN_SCREEN(window);
    p.ui.PLACE_CURSOR();
    p.ui.WAIT_KEY();
    p.ui.CLOSE_SCREEN(window);
}

bool ask_parameters(frame::Program& p) {
    ui::Screen window(small_window(4, 57, "Message Window", "PARSCR",
                                   {ui::Paint{2, 3, COLOUR, "Enter Needed Parameters"},
                                    ui::Entry{2, 29, ui::UNDER, ui::colour::BAR, 26,
                                              p.lister.RUN_PARAMETERS.ref(), 0, "PARSCR"}}));
    p.ui.OPEN_SCREEN(window);
    p.ui.ALERT_KEYS();
    p.ui.ALERT_KEYS(pc::key::ESC);
    p.ui.ACCEPT_INPUT();
    // Only the last key decides: any key but Esc that ends the input counts, even with nothing
    // typed.
    const bool typed = p.ui.LAST_KEY() != pc::key::ESC;
    p.ui.CLOSE_SCREEN(window);
    p.ui.PLACE_CURSOR();
    return typed;
}

} // namespace lister
