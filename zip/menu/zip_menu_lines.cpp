/*
 * Fills the constant table behind the zip option menu, which the menu loop and the window builder
 * both take: each row joins a shown text to an option-table entry number and to a dialog, a switch
 * to toggle or a PKZIP run.
 */
#include "zip/menu/zip_menu_lines.h"

#include "zip/menu/dialogs.h"

namespace zip {

// Rows alternate left and right, so the entry numbers run 1, 14, 2, 15: a right line's entry is
// its left neighbour's plus 13. Toggle texts start with a blank, RunProgram texts do not.
const std::array<OptionLine, ZIP_OPTION_LINES> ZIP_LINES{{
    {"1: Enter Zip File Name", 1, ZIP_NME},
    {"M: Move Files", 14, MOVE_FILES},
    {"2: Enter File Names", 2, FILE_NME},
    {"O: Time & Date to Latest File", 15, TMDT_LATEST},
    {"A: Add Files", 3, Toggle{" -a"}},
    {"P: Recursed Paths(Use with R)", 16, REC_PATH},
    {"B: Path for Temporary File", 4, TEMP_PATH},
    {"Q: Enable ANSI Comments", 17, ANSI_COM},
    {"C: Individual File Comments", 5, FILE_COM},
    {"R: Recurses Subdirectories", 18, Toggle{" -r"}},
    {"D: Delete Specific File", 6, Toggle{" -d"}},
    {"S: Encrypt Files", 19, ENC_FILE},
    {"E: Compression Method", 7, COMP_METHOD},
    {"T: Zip Files => Specified Date", 20, SPEC_DATE},
    {"F: Freshen Files", 8, Toggle{" -f"}},
    {"U: Update Zip File", 21, Toggle{" -u"}},
    {"H: Help Screen", 9, RunProgram{"-h"}},
    {"V: View Technical Information", 22, TECH_COM},
    {"I: Update Files", 10, Toggle{" -i"}},
    {"W: Hidden or System Files", 23, HID_SYS},
    {"J: Mask/Unmask File Attributes", 11, MASK_UNMASK},
    {"X: Exclude Files", 24, EXCL_FILES},
    {"K: Retain Original Date of File", 12, ORIG_DATE},
    {"Z: Create Zip Comments", 25, Toggle{" -z"}},
    {"L: Compression Program License", 13, RunProgram{"-l"}},
    {"$: Volume Label", 26, VOL_LABEL},
}};

} // namespace zip
