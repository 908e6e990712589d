// The unzip menu's own dialogs as the user meets them, as pictures of their cells: place,
// size, frame and shadow, title, items, marks and labels, in their colours.
#include "unzip/dialogs.h"

#include "tests/testkit/dialog_window.h"
#include "tests/unzip/unzip_world.h"

#include <string>

namespace {

using testkit::DialogWindow;

// Each entry pairs a dialog with the picture expected when it first waits for a key. A picture has
// one character per cell, so a change in the width of a title or item has to be carried into both
// the text rows and the colour rows.
struct WindowCase {
    void (*dialog)(frame::Program&);
    // In order: a name, the top row, the left column, the title, the text rows and the colour
    // rows. Both lists cover the same cells: EXT_CON has 5 rows of 29, a frame of 4 by 28 plus one
    // row and one column for the shadow. In the text, braces and brackets stand for corners, @ for
    // shadow, * for a set mark and ~ for a cell the window leaves alone. In the colours, R lies
    // under the bar, L under the two headings of DZTECH_COM and K under the shadow.
    DialogWindow window;
};

// The bar on the first item; every mark set, so each shows in its cell and items without one
// show none.
const WindowCase WINDOWS[] = {
    {unzip::EXT_CON,
     {"EXT_CON",
      12,
      37,
      " Extract to Console ",
      {"{=== Extract to Console ===}~", "| C: Continuous Display    |@",
       "| P: Pause Between Screens |@", "[==========================]@",
       "~~@@@@@@@@@@@@@@@@@@@@@@@@@@@"},
      {"CCCCCCCCCCCCCCCCCCCCCCCCCCCC~", "CCRRRRRRRRRRRRRRRRRRRRRCCCCCK",
       "CCCCCCCCCCCCCCCCCCCCCCCCCCCCK", "CCCCCCCCCCCCCCCCCCCCCCCCCCCCK",
       "~~KKKKKKKKKKKKKKKKKKKKKKKKKKK"}}},
    {unzip::EXT_FILES,
     {"EXT_FILES",
      12,
      31,
      " Extract Files ",
      {"{======== Extract Files =======}~", "| N: Alphabetical by Name      |@",
       "|                              |@", "| S: Size                      |@",
       "|                              |@", "| P: Percentage Ratio          |@",
       "|                              |@", "| E: Alphabetical by Extension |@",
       "|                              |@", "| D: Date                      |@",
       "|                              |@", "| C: CRC Value                 |@",
       "[==============================]@", "~~@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@"},
      {"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC~", "CCRRRRRRRRRRRRRRRRRRRRRRRCCCCCCCK",
       "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCK", "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCK",
       "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCK", "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCK",
       "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCK", "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCK",
       "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCK", "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCK",
       "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCK", "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCK",
       "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCK", "~~KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK"}}},
    {unzip::EXT_PRINT,
     {"EXT_PRINT",
      6,
      37,
      " Extract Files to Printer ",
      {"{====== Extract Files to Printer =====}~", "|            D: Default               |@",
       "|          * A: ASCII Mode            |@", "|          * B: Binary Mode           |@",
       "|                                     |@", "|         * LPT      * COM            |@",
       "|                                     |@", "| * 1: Port #1           * 2: Port #2 |@",
       "| * 3: Port #3           * 4: Port #4 |@", "[=====================================]@",
       "~~@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@"},
      {"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC~", "CCCCCCCCCCCCCRRRRRRRRRRCCCCCCCCCCCCCCCCK",
       "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCK", "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCK",
       "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCK", "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCK",
       "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCK", "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCK",
       "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCK", "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCK",
       "~~KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK"}}},
    {unzip::DZTECH_COM,
     {"DZTECH_COM",
      7,
      14,
      " View Technical Information ",
      {"{=========== View Technical Information ===========}~",
       "|             D: Default                           |@",
       "|                                                  |@",
       "|           * B: Brief Display                     |@",
       "|                                                  |@",
       "|   Sort Options:                                  |@",
       "| * P: Percentage Ratio  * N: Name  * S: Size      |@",
       "| * E: Extension         * D: Date  * C: CRC Value |@",
       "|                                                  |@",
       "|   Reverse Order:                                 |@",
       "|                      * Yes      * No             |@",
       "[==================================================]@",
       "~~@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@"},
      {"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC~",
       "CCCCCCCCCCCCCCRRRRRRRRRRCCCCCCCCCCCCCCCCCCCCCCCCCCCCK",
       "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCK",
       "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCK",
       "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCK",
       "CCCCLLLLLLLLLLLLLCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCK",
       "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCK",
       "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCK",
       "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCK",
       "CCCCLLLLLLLLLLLLLLCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCK",
       "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCK",
       "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCK",
       "~~KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK"}}},
};

// No key is queued, so a dialog draws its window, asks for its first key and is ended by
// OutOfKeys. The console copies the screen into at_end just before that, and the copy is what gets
// compared.
TEST(UnzipDialogWindows, AsTabled) {
    for (const auto& c : WINDOWS) {
        // A new world starts with no option on. A dialog whose option is on switches it off and
        // returns without a window, and then nothing would be thrown.
        unzip_test::UnzipWorld t;
        // Eight cells: two modes, LPT and COM, four ports.
        t.p.unzipdlg.PRINT_MARKS = std::string(8, unzip_test::MARK);
        // Nine cells: the brief mark, six sorts, Yes and No.
        t.p.unzipdlg.TECH_MARKS = std::string(9, unzip_test::MARK);
        // The fill must come before the dialog draws, and its character must be the one handed to
        // expect_window below. Against dots, the ~ cells show that the shadow starts one row down
        // and two columns in.
        t.console.screen().clear({'.', 0x07});
        EXPECT_THROW(c.dialog(t.p), pc::OutOfKeys);
        // The live screen is no use here, as the windows have closed by the time the exception
        // arrives.
        testkit::expect_window(t.console.at_end, c.window, '.');
    }
}

} // namespace
