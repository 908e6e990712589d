#include "zip/work_window.h"

#include "zip/run_facility.h"

namespace zip {

namespace {

constexpr int MAGENTA_ON_BLACK = 0x05;
constexpr int BLINK = 0x80;

// The whole screen, given as 25 x 80 at 1, 1 so that it covers the menu instead of closing
// it: "Working..." with its last dot blinking.
ui::ScreenDef work_window() {
    ui::ScreenDef d;
    d.kind = ui::Kind::Window;
    d.colour = MAGENTA_ON_BLACK;
    d.rows = 25;
    d.cols = 80;
    d.row = 1;
    d.col = 1;
    d.elements = {ui::Fill{1, 1, 25, 80, MAGENTA_ON_BLACK},
                  ui::Paint{1, 36, MAGENTA_ON_BLACK, "Working.."},
                  ui::Paint{1, 45, MAGENTA_ON_BLACK | BLINK, "."}};
    return d;
}

// Drawn over the program's output, which stays on the screen around it.
void press_any_key(frame::Program& p) {
    p.ui.SET_COLOUR(MAGENTA_ON_BLACK & 0x0F, 0);
    p.ui.SHOW_TEXT(25, 53, "Press any key to continue..");
    p.ui.SET_BLINK();
    p.ui.SHOW_TEXT(25, 80, ".");
    p.ui.SET_COLOUR();
}

} // namespace

void WORK_RUN(frame::Program& p, std::string_view command, void (*after_run)(frame::Program&)) {
    ui::Screen work(work_window());
    p.ui.OPEN_SCREEN(work);
    // The program writes from the cursor on, as it would under DOS: below "Working...".
    p.ui.PLACE_CURSOR(2, 1);
    FULL_RUN(p, command);
    if (after_run) after_run(p);
    p.ui.PLACE_CURSOR();
    press_any_key(p);
    p.ui.WAIT_KEY();
    LIGHT_RUN(p, "CLS");
    p.ui.CLOSE_SCREEN(work);
}

} // namespace zip
