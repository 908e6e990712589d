#include "browser/working_screen.h"

namespace browser {

namespace {

constexpr int MAGENTA_ON_BLACK = 0x05;
constexpr int BLINK = 0x80;

// The whole screen, given as 25 x 80 at 1, 1 so that it covers the browser instead of
// closing it.
ui::ScreenDef working_def() {
    return ui::ScreenDef{.kind = ui::Kind::Window,
                         .colour = MAGENTA_ON_BLACK,
                         .rows = 25,
                         .cols = 80,
                         .row = 1,
                         .col = 1,
                         .help = "",
                         .elements = {ui::Fill{1, 1, 25, 80, MAGENTA_ON_BLACK},
                                      ui::Paint{1, 36, MAGENTA_ON_BLACK, "Working.."},
                                      ui::Paint{1, 45, MAGENTA_ON_BLACK | BLINK, "."}}};
}

} // namespace

WorkingScreen::WorkingScreen(frame::Program& p) : p_(p), screen_(working_def()) {
    p_.ui.OPEN_SCREEN(screen_);
    // What a program writes starts below "Working...", as it would under DOS.
    p_.ui.PLACE_CURSOR(2, 1);
}

WorkingScreen::~WorkingScreen() {
    p_.ui.PLACE_CURSOR();
    p_.ui.CLOSE_SCREEN(screen_);
}

void press_any_key(frame::Program& p) {
    p.ui.PLACE_CURSOR();
    p.ui.SET_COLOUR(MAGENTA_ON_BLACK & 0x0F, 0);
    p.ui.SHOW_TEXT(25, 53, "Press any key to continue..");
    p.ui.SET_BLINK();
    p.ui.SHOW_TEXT(25, 80, ".");
    p.ui.SET_COLOUR();
    p.ui.WAIT_KEY();
}

} // namespace browser
