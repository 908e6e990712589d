#include "frame/ui/working_screen.h"

namespace ui {

namespace {

constexpr int MAGENTA_ON_BLACK = 0x05;
constexpr int BLINK = 0x80;

} // namespace

ScreenDef working_screen() {
    return ScreenDef{.kind = Kind::Window,
                     .colour = MAGENTA_ON_BLACK,
                     .rows = 25,
                     .cols = 80,
                     .row = 1,
                     .col = 1,
                     .elements = {Fill{1, 1, 25, 80, MAGENTA_ON_BLACK},
                                  Paint{1, 36, MAGENTA_ON_BLACK, "Working.."},
                                  Paint{1, 45, MAGENTA_ON_BLACK | BLINK, "."}}};
}

WorkingScreen::WorkingScreen(Ui& ui) : ui_(ui), screen_(working_screen()) {
    ui_.OPEN_SCREEN(screen_);
    // A program writes from the cursor on, as it would under DOS: below "Working...".
    ui_.PLACE_CURSOR(2, 1);
    // Seen at once, also while work of the program's own comes before any program runs.
    ui_.SHOW_PROGRESS();
}

WorkingScreen::~WorkingScreen() {
    ui_.PLACE_CURSOR();
    ui_.CLOSE_SCREEN(screen_);
}

void press_any_key(Ui& ui) {
    ui.PLACE_CURSOR();
    // The low four bits are the foreground: 0x05 & 0x0F = 5, on background 0.
    ui.SET_COLOUR(MAGENTA_ON_BLACK & 0x0F, 0);
    ui.SHOW_TEXT(25, 53, "Press any key to continue..");
    // Set after the message, so the message itself does not blink.
    ui.SET_BLINK();
    ui.SHOW_TEXT(25, 80, ".");
    ui.SET_COLOUR();
    ui.WAIT_KEY();
}

} // namespace ui
