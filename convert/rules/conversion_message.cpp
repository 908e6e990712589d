/*
 * Hands a conversion's text to the shared error box, always centred.
 */
#include "convert/rules/conversion_message.h"

#include "os/show_err.h"

namespace convert {

void show_conversion_message(ui::Ui& ui, std::string_view text) {
    os::show_error_box(ui, text, os::BoxPlace::Centred);
}

} // namespace convert
