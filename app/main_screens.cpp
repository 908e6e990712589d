/*
 * Describes the background and the main menu as lists of paint, fill, frame and menu elements.
 * Nothing is drawn here: the callers build a ui::Screen from each definition and open it. The
 * order of the elements matters where they overlap, as later ones lie over earlier ones.
 */
#include "app/main_screens.h"

#include "frame/ui/look.h"

namespace frame {

namespace {

using namespace ui;
using colour::BAR;
using colour::LEGEND_KEY;
using colour::LEGEND_WORD;
using colour::WINDOW;

constexpr int GREY = 0x07;

std::string shade(int cols) {
    return rep(cp::LIGHT_SHADE, cols);
}

} // namespace

ScreenDef background_screen() {
    ScreenDef s{.kind = Kind::Plain, .colour = colour::BACKGROUND};
    auto& e = s.elements;
    // The pieces tile 25 rows of 80 columns: rows 1 to 19 are shaded, rows 20 to 22 have 16 shaded
    // columns on each side of a 48-column panel, rows 23 and 24 are shaded, and row 25 is blank.
    e.push_back(Paint{1, 1, UNDER, shade(80), 19});
    e.push_back(Paint{20, 1, UNDER, shade(16), 3});
    // 19 blanks, 11 characters of text and 18 blanks make up the 48 columns; a version text of
    // another length needs different padding.
    e.push_back(Paint{20, 17, GREY, rep(' ', 19) + "Version 2.0" + rep(' ', 18)});
    e.push_back(Paint{21, 17, GREY, rep(' ', 48), 2});
    e.push_back(Paint{20, 65, UNDER, shade(16), 3});
    e.push_back(Paint{23, 1, UNDER, shade(80), 2});
    e.push_back(Paint{25, 1, GREY, rep(' ', 80)});
    return s;
}

ScreenDef main_menu_screen() {
    ScreenDef s{.kind = Kind::Window, .colour = UNDER, .rows = 24, .cols = 64, .row = 2, .col = 9};
    auto& e = s.elements;
    // The fill lies one cell inside the frame on each side: 5 rows by 43 columns around 3 by 41.
    e.push_back(Fill{2, 12, 3, 41, WINDOW});
    append(e, frame_box(1, 11, 5, 43, WINDOW));
    e.push_back(Paint{2, 13, WINDOW, "K O R V E L   Z I P   A S S I S T A N T"});
    append(e, shadow(1, 11, 5, 43, cp::DARK_SHADE));
    e.push_back(Fill{10, 21, 5, 21, WINDOW});
    append(e, frame_box(9, 20, 7, 23, WINDOW));
    append(e, shadow(9, 20, 7, 23, cp::DARK_SHADE));
    // Blanks the whole legend row first, since the keys and words are painted over it.
    e.push_back(Paint{24, 1, LEGEND_WORD, rep(' ', 64)});
    e.push_back(Paint{24, 1, LEGEND_KEY, std::string(1, cp::ARROW_DOWN)});
    e.push_back(Paint{24, 3, LEGEND_KEY, std::string(1, cp::ARROW_UP)});
    e.push_back(Paint{24, 6, LEGEND_WORD, "Move"});
    e.push_back(Paint{24, 15, LEGEND_KEY, "Enter"});
    e.push_back(Paint{24, 22, LEGEND_WORD, "Select Option"});
    e.push_back(Paint{24, 40, LEGEND_KEY, "Escape"});
    e.push_back(Paint{24, 48, LEGEND_WORD, "Quit"});
    e.push_back(Paint{24, 57, LEGEND_KEY, "F1"});
    e.push_back(Paint{24, 61, LEGEND_WORD, "Help"});
    // The order of the items must match ITEM_PROCEDURES, which MMENU indexes by the choice.
    e.push_back(Menu{"MMENU",
                     {},
                     {MenuItem{10, 22, WINDOW, BAR, "C: Compress Files"},
                      MenuItem{12, 22, WINDOW, BAR, "D: Decompress Files"},
                      MenuItem{14, 22, WINDOW, BAR, "S: Setup"}}});
    return s;
}

} // namespace frame
