/*
 * Ties each line of the unzip menu to its option entry and to what choosing it does: open a dialog
 * function, flip a fixed switch or run the program with one argument.
 */
#include "unzip/dzip_option_lines.h"

#include "unzip/dialogs.h"
#include "zip/menu/dialogs.h"

namespace unzip {

using zip::Dialog;
using zip::RunProgram;
using zip::Toggle;

// Lines alternate left and right, but entry numbers run down the columns, 1 to 9 and then 10 to
// 17, so the fourth line, O, is entry 11. A dialog with a fixed entry must agree with its line, as
// EXT_CON does with 3.
const std::array<zip::OptionLine, OPTION_LINES> DZIP_LINES{{
    {"1: Enter Zip File Name", 1, Dialog{zip::ZIP_NME}},
    {"N: Extract Only Newer Files", 10, Toggle{" -n"}},
    {"2: Enter Destination Path", 2, Dialog{zip::FILE_NME}},
    {"O: Overwrite Existing Files", 11, Toggle{" -o"}},
    {"C: Extract Files to Console", 3, Dialog{EXT_CON}},
    {"P: Extract Files to Printer", 12, Dialog{EXT_PRINT}},
    {"D: Extract Files with Paths", 4, Toggle{" -d"}},
    {"Q: Enable ANSI Comments", 13, Toggle{" -q"}},
    {"E: Extract Files", 5, Dialog{EXT_FILES}},
    {"S: Decrypt Files", 14, Dialog{zip::ENC_FILE}},
    {"F: Freshen Files", 6, Toggle{" -f"}},
    {"T: Test File for Corruption", 15, Toggle{" -t"}},
    {"H: Help Screen", 7, RunProgram{"-h"}},
    {"V: View Technical Information", 16, Dialog{DZTECH_COM}},
    {"J: Mask/Unmask File Attributes", 8, Dialog{zip::MASK_UNMASK}},
    {"$: Restore Volume Label", 17, Toggle{" -$"}},
    {"L: Decompression Program License", 9, RunProgram{"-l"}},
}};

} // namespace unzip
