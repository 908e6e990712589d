#include "unzip/dzip_menu.h"

#include "pc/key_codes.h"
#include "unzip/dzip_menu_screen.h"
#include "unzip/dzip_option_lines.h"
#include "zip/menu/option_menu.h"

#include <array>

namespace unzip {

namespace {

// No "!": only the zip program verifies authenticity. The command runs as it stands;
// unzipping leaves no list files to clean up afterwards.
constexpr std::array<zip::MenuKey, 4> MENU_KEYS{{
    {pc::key::F2, zip::CLEAR_MENU},
    {pc::key::F3, zip::PICK_FILES},
    {pc::key::F10, zip::RUN_COMMAND},
    {pc::key::CTRL_ENTER, zip::RUN_COMMAND},
}};

} // namespace

void DZIP_MENU(frame::Program& p) {
    zip::OPTION_MENU(p, {zip::Side::Unzip, "PKUNZIP", DZIP_LINES, MENU_KEYS}, dzip_menu_screen(p));
}

} // namespace unzip
