// The unzip menu's window: the "Unzip Command Line" and "Unzip Option Menu" frames, the
// seventeen option lines (nine left, eight right) with their mark cells, the shaded block, the
// key legend and the shadows.
#pragma once

#include "frame/state/program.h"
#include "frame/ui/screen_def.h"

namespace unzip {

ui::ScreenDef dzip_menu_screen(frame::Program& p);

} // namespace unzip
