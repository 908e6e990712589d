#pragma once

#include "dos/file_system.h"
#include "frame/ui/ui.h"

#include <string_view>

namespace os {

// The error box keeps what it covers and gives it back when it closes, so the screens beneath
// show again as their owners left them and no window opened later takes the box in with its
// background: every caller gets a clean screen after the key.

// Where the box opens: where screens without a position go (beside the text last written, as
// the file commands want it), or in the middle of the screen.
enum class BoxPlace { Beside, Centred };

// The error box: shows the text of the last-error code, waits for any key.
void SHOW_ERR(ui::Ui& ui, dos::FileSystem& fs, BoxPlace place = BoxPlace::Beside);
// The error box with a given text (cut to its 37-character field and centred there).
void show_error_box(ui::Ui& ui, std::string_view text, BoxPlace place = BoxPlace::Beside);
// The text of an error code as the error box shows it.
const char* error_text(int code);

} // namespace os
