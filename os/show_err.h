#pragma once

#include "dos/file_system.h"
#include "frame/ui/ui.h"

#include <string_view>

namespace os {

// The error box: shows the text of the last-error code, waits for any key.
void SHOW_ERR(ui::Ui& ui, dos::FileSystem& fs);
// The error box with a given text (cut to its 37-character field and centred there).
void show_error_box(ui::Ui& ui, std::string_view text);
// The text of an error code as the error box shows it.
const char* error_text(int code);

} // namespace os
