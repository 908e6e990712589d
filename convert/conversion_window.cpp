#include "convert/conversion_window.h"

#include "frame/ui/look.h"

namespace convert {

namespace {

constexpr int ROWS = 14, COLS = 55; // the shadow included
constexpr int EDIT = ui::colour::BAR;

ui::Element label(int row, int col, const char* text) {
    return ui::Paint{row, col, ui::colour::PROMPT, text};
}

ui::Element entry(int row, int width, qix::TextRef var, int attrs) {
    return ui::Entry{row, window::FIELD_COL, ui::UNDER, EDIT, width, var, attrs, "ZNME"};
}

} // namespace

ui::ScreenDef conversion_window(frame::Program& p) {
    using namespace window;
    ui::ScreenDef d;
    d.kind = ui::Kind::Window;
    d.colour = ui::colour::WINDOW;
    d.rows = ROWS;
    d.cols = COLS;
    d.row = 9;
    d.col = 9;
    d.help = "ZNME";
    const int rows = ROWS - 1, cols = COLS - 1;
    d.elements.push_back(ui::Fill{1, 1, rows, cols, ui::colour::WINDOW});
    ui::append(d.elements,
               ui::frame_box(1, 1, rows, cols, ui::colour::WINDOW, " File Conversion ", 19));
    ui::append(d.elements, ui::shadow(1, 1, rows, cols, ui::cp::FULL_BLOCK));
    ui::append(d.elements,
               {label(2, 4, "Converting File"), label(4, 6, "Zip File Name"),
                label(6, 3, "Destination Path"), label(8, 6, "PKZIP Options"),
                label(PROGRAM_ROW, 5, "Program to use"), label(ANSWER_ROW, 5, "Is it correct?")});
    ui::append(d.elements,
               {ui::TextField{2, FIELD_COL, ui::colour::WINDOW, 12, p.opt.ZIP_NAME.ref()},
                ui::Placeholder{},
                entry(4, 12, p.convert.ZIP_FILE_NAME.ref(), ui::entry::REQUIRED | ui::entry::UPPER),
                entry(6, 32, p.cfg.DESTPTH.ref(), ui::entry::UPPER),
                entry(8, 32, p.cfg.OPT.ref(), 0), ui::Placeholder{},
                ui::TextField{PROGRAM_ROW, FIELD_COL, ui::colour::WINDOW, 32,
                              p.convert.CONVERT_PROGRAM.ref()}});
    return d;
}

} // namespace convert
