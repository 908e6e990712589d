// The commands of the browser that work on files and directories of the disk. The key loop
// and the command bar start them; each runs to its end and returns to the key loop. Those
// that can change the directory end by reading it again (READ_DIR), which drops the tags.
#pragma once

#include "browser/browser_state.h"
#include "frame/state/program.h"

namespace browser {

void COPY_FILES(frame::Program& p, Browser& b);      // C
void MOVE_FILES(frame::Program& p, Browser& b);      // M
void RENAME_FILES(frame::Program& p, Browser& b);    // R
void ERASE_FILES(frame::Program& p, Browser& b);     // E
void PRINT_FILES(frame::Program& p, Browser& b);     // P
void VIEW_FILE(frame::Program& p, Browser& b);       // V
void VIEWER_ALONE(frame::Program& p, Browser& b);    // B
void EXECUTE_COMMAND(frame::Program& p, Browser& b); // X
void CHANGE_DIR(frame::Program& p, Browser& b);      // G: by path
void ENTER_DIR(frame::Program& p, Browser& b);       // Enter on a directory entry
void MAKE_DIR(frame::Program& p, Browser& b);        // [
void REMOVE_DIR(frame::Program& p, Browser& b);      // ]
void DIR_MAINTENANCE(frame::Program& p, Browser& b); // D
void CHANGE_DRIVE(frame::Program& p, Browser& b);    // F4, I
void FILE_SPEC(frame::Program& p, Browser& b);       // F: pattern and hidden files

} // namespace browser
