// The zip option dialogs. Each edits one entry of the option table; the menu composes after.
// ZIP_NME, FILE_NME, ENC_FILE and MASK_UNMASK serve the unzip menu too.
#pragma once

#include "frame/state/program.h"

namespace zip {

void MOVE_FILES(frame::Program& p);
void TEMP_PATH(frame::Program& p);
void ENC_FILE(frame::Program& p);
void EXCL_FILES(frame::Program& p);
void ZIP_NME(frame::Program& p);
void FILE_NME(frame::Program& p);
void VOL_LABEL(frame::Program& p);
void SPEC_DATE(frame::Program& p);
void COMP_METHOD(frame::Program& p);
void FILE_COM(frame::Program& p);
void TMDT_LATEST(frame::Program& p);
void ORIG_DATE(frame::Program& p);
void REC_PATH(frame::Program& p);
void ANSI_COM(frame::Program& p);
void MASK_UNMASK(frame::Program& p);
void HID_SYS(frame::Program& p);
void TECH_COM(frame::Program& p);

} // namespace zip
