// The zip menu's window: the "Zip Command Line" and "Zip Option Menu" frames, the 26 option
// lines in two columns of 13 with their mark cells, the key legend and the shadows.
#pragma once

#include "frame/state/program.h"
#include "frame/ui/screen_def.h"

namespace zip {

ui::ScreenDef zip_menu_screen(frame::Program& p);

} // namespace zip
