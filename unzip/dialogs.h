// The unzip menu's own option dialogs. Each edits one entry of the option table; the menu
// composes after. The menu also uses the shared ZIP_NME, FILE_NME, ENC_FILE and MASK_UNMASK.
#pragma once

#include "frame/state/program.h"

namespace unzip {

void EXT_CON(frame::Program& p);    // entry 3: extract to the console
void EXT_FILES(frame::Program& p);  // entry 5: extract in an order
void EXT_PRINT(frame::Program& p);  // entry 12: extract to a printer port
void DZTECH_COM(frame::Program& p); // entry 16: view the archive's technical listing

} // namespace unzip
