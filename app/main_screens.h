// The main background screen and the main menu window.
#pragma once

#include "frame/ui/screen_def.h"

namespace frame {

ui::ScreenDef background_screen();

// One input field: the menu of "C: Compress Files", "D: Decompress Files", "S: Setup".
ui::ScreenDef main_menu_screen();

} // namespace frame
