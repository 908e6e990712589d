// What the zip and unzip option menus share: the window opened on a fresh command line, the
// passes of keys and chosen lines until Esc, and the keys both menus have. Each menu gives its
// own option lines, keys and window.
#pragma once

#include "frame/state/program.h"
#include "frame/ui/screen_def.h"
#include "zip/menu/option_table.h"
#include "zip/menu/zip_menu_lines.h"

#include <span>
#include <string_view>

namespace zip {

struct OptionMenu;

// A key that ends the menu's input with no option line chosen, and what it does.
struct MenuKey {
    int key;
    void (*act)(frame::Program&, const OptionMenu&);
};

struct OptionMenu {
    Side side;
    std::string_view program; // the help and licence lines run it at once
    std::span<const OptionLine> lines;
    std::span<const MenuKey> keys;                // armed, with Esc
    void (*after_run)(frame::Program&) = nullptr; // after the command itself has run
};

// Enters the menu, opens its window and works it until Esc, which ends the list files and
// empties the table; every other key or chosen line composes the command again.
void OPTION_MENU(frame::Program& p, const OptionMenu& menu, ui::ScreenDef window);

// F2: the list files end and the table is emptied (the base switch goes off or back on).
void CLEAR_MENU(frame::Program& p, const OptionMenu& menu);
// F3: the browser in its picking role.
void PICK_FILES(frame::Program& p, const OptionMenu& menu);
// F10 and Ctrl-Enter: the command line as it stands, in the work window.
void RUN_COMMAND(frame::Program& p, const OptionMenu& menu);

} // namespace zip
