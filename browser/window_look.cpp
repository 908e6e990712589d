#include "browser/window_look.h"

#include "frame/ui/look.h"

namespace browser {

ui::ScreenDef popup_window(const Popup& w, std::vector<ui::Element> contents) {
    ui::ScreenDef d;
    d.kind = ui::Kind::Window;
    d.colour = WINDOW_COLOUR;
    d.rows = w.rows;
    d.cols = w.cols;
    d.row = w.row;
    d.col = w.col;
    d.centred = w.row == 0 && w.col == 0;
    d.help = std::string(w.help);
    const int rows = w.rows - 1, cols = w.cols - 1;
    d.elements.push_back(ui::Fill{1, 1, rows, cols, WINDOW_COLOUR});
    ui::append(d.elements, ui::frame_box(1, 1, rows, cols, WINDOW_COLOUR, w.title, w.title_col));
    ui::append(d.elements, ui::shadow(1, 1, rows, cols, ui::cp::FULL_BLOCK));
    ui::append(d.elements, std::move(contents));
    return d;
}

} // namespace browser
