// The window in which a conversion says why it failed or was refused, or what it left out:
// the error box, opened in the middle of the screen, whatever the screen beneath.
#pragma once

#include "frame/ui/ui.h"

#include <string_view>

namespace convert {

void show_conversion_message(ui::Ui& ui, std::string_view text);

} // namespace convert
