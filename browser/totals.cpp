// SHOW_TOTALS: the status fields of the browser screen.
#include "browser/list_model.h"

#include "os/services.h"

#include <string>

namespace browser {

namespace {

std::string centred(std::string_view text, int width) {
    // An odd blank falls to the right, and text wider than the field gets no padding. "Current
    // Directory is C:\DOS" has 27 characters, so width 49 puts 11 blanks before it.
    const int pad = (width - static_cast<int>(text.size())) / 2;
    return std::string(static_cast<std::size_t>(pad > 0 ? pad : 0), ' ') + std::string(text);
}

} // namespace

void SHOW_TOTALS(frame::Program& p, Browser& b) {
    const std::string dir = p.fs.current_dir();
    b.DIR_FIELD =
        p.BROWSE_WIDE() == 1 ? centred("Current Directory is " + dir, 49) : centred(dir, 28);
    b.FILES_FIELD = b.file_count;
    b.SIZE_FIELD = b.size_sum;
    b.FREE_FIELD = os::GET_FREE(p.fs, 0);
    b.TAGGED_FIELD = b.tagged_count;
    // Comes last, so that the fields are shown with the values just stored.
    p.ui.SHOW_FIELDS();
}

} // namespace browser
