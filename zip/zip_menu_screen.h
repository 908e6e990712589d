// The zip menu's window: the command-line window, the option lines as one menu with their
// mark cells, the key legend and the shadows.
#pragma once

#include "frame/program.h"
#include "frame/ui/screen_def.h"

namespace zip {

// The menu is input field 2 (after the leading placeholder). It has no variable, so its bar
// stays where the user left it while the window is open.
constexpr int ZIP_MENU_FIELD = 2;
ui::ScreenDef zip_menu_screen(frame::Program& p);

} // namespace zip
