#include "lister/lister_windows.h"

#include "frame/ui/look.h"
#include "pc/key_codes.h"

namespace lister {

namespace {

constexpr int COLOUR = ui::colour::WINDOW;

// A framed window with its shadow (the size holds it), placed by the window layer.
ui::ScreenDef small_window(int rows, int cols, std::string_view title, std::string help,
                           std::vector<ui::Element> contents) {
    ui::ScreenDef d;
    d.colour = COLOUR;
    d.rows = rows;
    d.cols = cols;
    d.help = std::move(help);
    const int box_rows = rows - 1, box_cols = cols - 1;
    const int title_col = (box_cols - static_cast<int>(title.size())) / 2 + 1;
    d.elements.push_back(ui::Fill{1, 1, box_rows, box_cols, COLOUR});
    ui::append(d.elements, ui::frame_box(1, 1, box_rows, box_cols, COLOUR, title, title_col));
    ui::append(d.elements, ui::shadow(1, 1, box_rows, box_cols, ui::cp::FULL_BLOCK));
    ui::append(d.elements, std::move(contents));
    return d;
}

} // namespace

void show_message(frame::Program& p, std::string_view message) {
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
    const bool typed = p.ui.LAST_KEY() != pc::key::ESC;
    p.ui.CLOSE_SCREEN(window);
    p.ui.PLACE_CURSOR();
    return typed;
}

} // namespace lister
