#pragma once

#include "dos/file_system.h"
#include "frame/ui/ui.h"

namespace os {

// The error box: shows the text of the last-error code, waits for any key.
void SHOW_ERR(ui::Ui& ui, dos::FileSystem& fs);
// The text of an error code as the error box shows it.
const char* error_text(int code);

} // namespace os
