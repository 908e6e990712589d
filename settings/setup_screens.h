// The two setup windows: "Program Setup" (the directories and the viewer) and
// "Conversion Setup" (eight conversion programs with their archive extensions).
#pragma once

#include "frame/ui/screen_def.h"
#include "settings/record/config_record.h"

namespace settings {

// Fields: 1 placeholder, 2-6 the program, zip program, temporary and batch file directories
// and the viewer, 7 placeholder.
constexpr int PROGRAM_SETUP_LAST = 7;
ui::ScreenDef program_setup_screen(ConfigRecord& cfg);

// Fields: 1 placeholder, 2-17 program and extension of each converter in turn, 18 placeholder.
constexpr int CONVERSION_SETUP_LAST = 18;
ui::ScreenDef conversion_setup_screen(ConfigRecord& cfg);

} // namespace settings
