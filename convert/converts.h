// CONVERTS: turns the archive named by ZIP_NAME (in the current directory) into a ZIP
// archive with the conversion program its extension is paired with. Interactive through the
// File Conversion window; in batch form (CONVERT_STATUS 2, CONVERT_PROGRAM set by the
// caller) without questions. The unpack goes into a scratch directory of the conversion's own,
// the zip program moves the files from there into the new archive, and the clean-up empties
// it. CHECKED tells the caller whether the new archive passed the proof against the
// unpacker's member list; a conversion that did not says why in the message window.
#pragma once

#include "frame/state/program.h"

#include <string>

namespace convert {

void CONVERTS(frame::Program& p);

// Deletes what is left in the scratch directory (a DOS path; CONVERT_STATUS 1 when anything
// was) and, when CONVERT_STATUS is then 0, removes the directory itself.
void CLEAN_UP(frame::Program& p, const std::string& scratch);

} // namespace convert
