/*
 * Describes the File Conversion window as one list of labels and fields; the entries refer
 * straight to ZIP_FILE_NAME, DESTPTH and OPT in the program's state, so no values are copied back
 * here.
 */
#include "convert/conversion_window.h"

#include "frame/ui/look.h"

namespace convert {

namespace {

// The widest fields, 32 columns from column 21, end at column 52, just inside INNER_END, 53.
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
    // The first placeholder counts as input field 1, which makes the entries fields 2 to 4;
    // ZIP_NAME_FIELD and OPTIONS_FIELD must follow any change of their order.
    return ui::framed_window(
        {.rows = ROWS,
         .cols = COLS,
         .colour = ui::colour::WINDOW,
         .title = " File Conversion ",
         .title_col = 19,
         .help = "ZNME",
         .row = 9,
         .col = 9},
        {label(2, 4, "Converting File"), label(4, 6, "Zip File Name"),
         label(6, 3, "Destination Path"), label(8, 6, "PKZIP Options"),
         label(PROGRAM_ROW, 5, "Program to use"), label(ANSWER_ROW, 5, "Is it correct?"),
         ui::TextField{2, FIELD_COL, ui::colour::WINDOW, 12, p.opt.ZIP_NAME.ref()},
         ui::Placeholder{},
         entry(4, 12, p.convert.ZIP_FILE_NAME.ref(), ui::entry::REQUIRED | ui::entry::UPPER),
         entry(6, 32, p.cfg.DESTPTH.ref(), ui::entry::UPPER), entry(8, 32, p.cfg.OPT.ref(), 0),
         ui::Placeholder{},
         ui::TextField{PROGRAM_ROW, FIELD_COL, ui::colour::WINDOW, 32,
                       p.convert.CONVERT_PROGRAM.ref()}});
}

} // namespace convert
