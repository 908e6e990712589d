// The window both option menus are laid out in: 24 x 80 at screen row 2, the command-line
// frame with its two display lines, the option frame without a bottom border, the option
// lines as one menu (after the leading placeholder) with a mark cell before each, the key
// legend on row 24, and the black shadows. Each menu gives its own places and texts.
#pragma once

#include "frame/state/program.h"
#include "frame/ui/look.h"
#include "frame/ui/screen_def.h"
#include "zip/menu/zip_menu_lines.h"

#include <span>
#include <string_view>

namespace zip {

// The option lines are input field 2, after the leading placeholder. The menu has no
// variable, so its bar stays where the user left it while the window is open.
constexpr int OPTION_LINES_FIELD = 2;

using ui::colour::LEGEND_KEY;
using ui::colour::LEGEND_WORD;
constexpr int LEGEND_BROWSER = 0x0C; // the browser's key word

// The cursor keys that move the bar: left, up and down, right.
constexpr char MOVE_KEYS[] = {ui::cp::ARROW_LEFT, ui::cp::ARROW_UP_DOWN, ui::cp::ARROW_RIGHT};
constexpr std::string_view LEGEND_MOVE_KEYS{MOVE_KEYS, sizeof MOVE_KEYS};

struct LegendPiece {
    int col;
    int colour;
    std::string_view text;
};

struct MenuLayout {
    std::string_view command_title;
    int command_title_col;
    int show2_width; // the second display line's field
    std::string_view option_title;
    int option_title_col;
    int option_top; // the option frame's top border; its sides run down the left column
    // Entries 1 to left_lines go down the left column (lines at column 8), the rest down the
    // right one from the top (lines at right_col); each mark cell two columns before its line.
    int left_lines;
    int right_col;
    std::span<const LegendPiece> legend;
    // The option lines' help topic: the menu, its keys, and where each dialog's help is.
    std::string_view help = {};
};

ui::ScreenDef option_menu_window(frame::Program& p, const MenuLayout& layout,
                                 std::span<const OptionLine> lines);

} // namespace zip
