// CONVERTS: turns the archive named by ZIP_NAME (in the current directory) into a ZIP
// archive with the conversion program its extension is paired with. Interactive through the
// File Conversion window; in batch form (CONVERT_STATUS 2, CONVERT_PROGRAM set by the
// caller) without questions. The unpack goes into the scratch directory, the zip program
// moves the files from there into the new archive, and the clean-up empties it.
#pragma once

#include "frame/state/program.h"

namespace convert {

void CONVERTS(frame::Program& p);

// Deletes what is left in the scratch directory (CONVERT_STATUS 1 when anything was) and,
// when CONVERT_STATUS is then 0, removes the directory itself.
void CLEAN_UP(frame::Program& p);

} // namespace convert
