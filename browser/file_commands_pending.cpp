// File commands not built yet: each does nothing until it has a file of its own.
#include "browser/file_commands.h"

namespace browser {

void COPY_FILES(frame::Program&, Browser&) {}
void MOVE_FILES(frame::Program&, Browser&) {}
void RENAME_FILES(frame::Program&, Browser&) {}
void ERASE_FILES(frame::Program&, Browser&) {}
void PRINT_FILES(frame::Program&, Browser&) {}
void VIEW_FILE(frame::Program&, Browser&) {}
void VIEWER_ALONE(frame::Program&, Browser&) {}
void EXECUTE_COMMAND(frame::Program&, Browser&) {}
void CHANGE_DIR(frame::Program&, Browser&) {}
void ENTER_DIR(frame::Program&, Browser&) {}
void MAKE_DIR(frame::Program&, Browser&) {}
void REMOVE_DIR(frame::Program&, Browser&) {}
void DIR_MAINTENANCE(frame::Program&, Browser&) {}
void CHANGE_DRIVE(frame::Program&, Browser&) {}
void FILE_SPEC(frame::Program&, Browser&) {}

} // namespace browser
