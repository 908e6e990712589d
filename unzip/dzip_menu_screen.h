// The unzip menu's window: the command-line frame, the option frame with its seventeen lines
// and their mark cells, the shaded block and the key legend.
#pragma once

#include "frame/program.h"
#include "frame/ui/screen_def.h"

namespace unzip {

ui::ScreenDef dzip_menu_screen(frame::Program& p);

} // namespace unzip
