#include "unzip/dzip_menu_screen.h"

#include "frame/ui/look.h"
#include "unzip/dzip_option_lines.h"
#include "zip/menu/menu_window.h"

namespace unzip {

namespace {

using zip::LEGEND_BROWSER;
using zip::LEGEND_KEY;
using zip::LEGEND_MOVE_KEYS;
using zip::LEGEND_WORD;

// The words stand in the row's own colour; "Director" is set apart.
constexpr zip::LegendPiece LEGEND[] = {
    {2, LEGEND_KEY, LEGEND_MOVE_KEYS},
    {6, LEGEND_WORD, "Move"},
    {12, LEGEND_KEY, "Enter"},
    {18, LEGEND_WORD, "Select"},
    {26, LEGEND_KEY, "Esc"},
    {30, LEGEND_WORD, "Back"},
    {36, LEGEND_KEY, "F1"},
    {39, LEGEND_WORD, "Help"},
    {45, LEGEND_KEY, "F2"},
    {48, LEGEND_WORD, "Clear"},
    {55, LEGEND_KEY, "F3"},
    {58, LEGEND_BROWSER, "Director"},
    {68, LEGEND_KEY, "F10"},
    {72, LEGEND_WORD, "Process"},
};

constexpr zip::MenuLayout LAYOUT{
    .command_title = " Unzip Command Line ",
    .command_title_col = 31,
    .show2_width = 70,
    .option_title = " Unzip Option Menu ",
    .option_title_col = 32,
    .option_top = 8,
    .left_lines = 9,
    .right_col = 46,
    .legend = LEGEND,
    .help = "DZMENU",
};

} // namespace

ui::ScreenDef dzip_menu_screen(frame::Program& p) {
    ui::ScreenDef def = zip::option_menu_window(p, LAYOUT, DZIP_LINES);
    // The background's shade goes on under the option frame, over its version panel.
    def.elements.push_back(
        ui::Paint{20, 17, ui::colour::BACKGROUND, ui::rep(ui::cp::LIGHT_SHADE, 48), 2});
    return def;
}

} // namespace unzip
