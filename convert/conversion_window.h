// The File Conversion window: the archive being converted, the new archive's name, the
// destination, the zip program's options, the program offered and the answer.
#pragma once

#include "frame/state/program.h"
#include "frame/ui/screen_def.h"

namespace convert {

namespace window {
constexpr int ZIP_NAME_FIELD = 2; // input fields: a placeholder before and after the entries
constexpr int OPTIONS_FIELD = 4;
constexpr int PROGRAM_ROW = 10;
constexpr int LABEL_COL = 5;  // of "Program to use" and "Is it correct?"
constexpr int INNER_END = 53; // the last column inside the frame
constexpr const char* PROGRAM_LABEL = "Program to use";
constexpr int ANSWER_ROW = 12;
constexpr int FIELD_COL = 21;
} // namespace window

ui::ScreenDef conversion_window(frame::Program& p);

} // namespace convert
