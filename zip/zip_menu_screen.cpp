/*
 * Describes the zip menu's window as constant data, a key legend and a layout, and has
 * option_menu_window build the definition from them and ZIP_LINES.
 */
#include "zip/zip_menu_screen.h"

#include "zip/menu/menu_window.h"
#include "zip/menu/zip_menu_lines.h"

namespace zip {

namespace {

// The number is the column where a piece starts: " Process" at 73 takes eight cells and ends at
// 80, the last column, so a longer text would not fit.
constexpr LegendPiece LEGEND[] = {
    {1, LEGEND_KEY, LEGEND_MOVE_KEYS},
    {4, LEGEND_WORD, " Move "},
    {11, LEGEND_KEY, "Enter"},
    {16, LEGEND_WORD, " Select "},
    {25, LEGEND_KEY, "Esc"},
    {28, LEGEND_WORD, " Back "},
    {35, LEGEND_KEY, "F1"},
    {37, LEGEND_WORD, " Help "},
    {44, LEGEND_KEY, "F2"},
    {46, LEGEND_WORD, " Clear"},
    {54, LEGEND_KEY, "!"},
    {55, LEGEND_WORD, " Auth  "},
    {62, LEGEND_KEY, "F3"},
    {65, LEGEND_BROWSER, "Dir"},
    {70, LEGEND_KEY, "F10"},
    {73, LEGEND_WORD, " Process"},
};

constexpr MenuLayout LAYOUT{
    .command_title = " Zip Command Line ",
    .command_title_col = 32,
    .show2_width = 50,
    .option_title = " Zip Option Menu ",
    .option_title_col = 33,
    .option_top = 7,
    .left_lines = 13,
    .right_col = 45,
    .legend = LEGEND,
    .help = "ZMENU",
};

} // namespace

ui::ScreenDef zip_menu_screen(frame::Program& p) {
    return option_menu_window(p, LAYOUT, ZIP_LINES);
}

} // namespace zip
