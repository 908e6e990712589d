/*
 * Runs the main menu as a loop around one window. The window is closed before a chosen procedure
 * runs and shown again when it returns. Escape runs THEEND and leaves the loop; any other input
 * without a valid choice waits for the next.
 */
#include "app/main_screens.h"
#include "app/start_up.h"
#include "frame/state/the_end.h"
#include "pc/key_codes.h"
#include "settings/setup.h"
#include "unzip/dzip_menu.h"
#include "zip/zip_menu.h"

#include <array>

namespace frame {

namespace {

// The procedure of each item, in item order.
constexpr std::array<void (*)(Program&), 3> ITEM_PROCEDURES = {zip::ZIP_MENU, unzip::DZIP_MENU,
                                                               settings::SETUP};

void show_menu(ui::Ui& ui, ui::Screen& window) {
    ui.OPEN_SCREEN(window);
    ui.PLACE_CURSOR();
    ui.SHOW_FIELDS();
}

} // namespace

void MMENU(Program& p) {
    ui::Ui& ui = p.ui;
    p.CMD_LINE.clear();
    p.BROWSE_SPEC = "*.*";
    p.TMP_BAT_COUNT = 0;
    ui::Screen window(main_menu_screen());
    show_menu(ui, window);
    for (;;) {
        ui.ALERT_KEYS();
        ui.ALERT_KEYS(pc::key::CTRL_ENTER);
        ui.ACCEPT_INPUT();
        const int choice = ui.LAST_CHOICE();
        // Choices count from 1 and the array from 0, so choice 2 runs DZIP_MENU at index 1. A
        // choice outside 1 to 3 falls through to the key tests.
        if (choice >= 1 && choice <= static_cast<int>(ITEM_PROCEDURES.size())) {
            ui.CLOSE_SCREEN(window);
            ITEM_PROCEDURES[static_cast<std::size_t>(choice - 1)](p);
            show_menu(ui, window);
        } else if (ui.LAST_KEY() == pc::key::CTRL_ENTER) {
            ui.CLOSE_SCREEN(window);
            show_menu(ui, window);
        } else if (ui.LAST_KEY() == pc::key::ESC) {
            // Set before the call so that THEEND finds it in p.
            p.CUR_OPTION = LEAVING_PROGRAM;
            THEEND(p);
            ui.CLOSE_SCREEN(window);
            return;
        }
    }
}

} // namespace frame
