/*
 * Builds the definitions of the two setup windows as lists of elements: background, frame and
 * shadow first, then the prompts, then the input fields between two placeholders. The fields refer
 * straight to the texts in the caller's ConfigRecord, so that record must outlive the window.
 * Placeholders and entries are numbered in the order they are added, and work_window steers by
 * those numbers, so adding or moving one also changes the _LAST constants in the header.
 */
#include "settings/setup_screens.h"

#include "frame/ui/look.h"

#include <string>
#include <string_view>

namespace settings {

namespace {

using namespace ui;
using colour::PROMPT;
using colour::WINDOW;

// REQUIRED is what first_blank_required looks for: the window does not complete while such a line
// is blank.
constexpr int PATH_FIELD = entry::REQUIRED | entry::UPPER | entry::LEFT_JUSTIFY;

Entry field(int row, int col, int width, qix::TextRef var, int attrs) {
    return Entry{row, col, UNDER, colour::BAR, width, var, attrs, ""};
}

// A setup window of 22 rows: blue inside a frame of 21 rows drawn in frame_colour, the title
// at column 26 in the window's colour, and a shadow of full blocks.
struct SetupWindow {
    // cols is the width with the shadow: the frame is one column narrower, 64 in a window of 65.
    int cols, row, col;
    const char* help;
    int frame_colour;
    std::string_view title;
};

ScreenDef setup_window(const SetupWindow& w) {
    const int cols = w.cols;
    ScreenDef s{.kind = Kind::Window,
                .colour = UNDER,
                .rows = 22,
                .cols = cols,
                .row = w.row,
                .col = w.col,
                .help = w.help};
    auto& e = s.elements;
    // Fill, frame and shadow share one rectangle of 21 rows and cols - 1 columns; the window's
    // 22nd row and last column are left over for the shadow.
    e.push_back(Fill{1, 1, 21, cols - 1, WINDOW});
    append(e, frame_box(1, 1, 21, cols - 1, w.frame_colour, w.title, 26, true, WINDOW));
    append(e, shadow(1, 1, 21, cols - 1, cp::FULL_BLOCK));
    return s;
}

} // namespace

ScreenDef program_setup_screen(ConfigRecord& cfg) {
    ScreenDef s = setup_window({.cols = 65,
                                .row = 2,
                                .col = 9,
                                .help = "SETUP",
                                .frame_colour = WINDOW,
                                .title = " Program Setup "});
    auto& e = s.elements;
    e.push_back(Paint{2, 3, PROMPT, "Enter the full path where"});
    e.push_back(Paint{2, 29, PROMPT, "Korvel Zip Assistant is located..."});
    e.push_back(Paint{6, 6, PROMPT, "Enter the full path where PKZIP programs are located..."});
    e.push_back(
        Paint{10, 4, PROMPT, "Enter the full path where a temporary file may be placed..."});
    e.push_back(Paint{14, 8, PROMPT, "Enter the full path where QIX.BAT may be placed..."});
    e.push_back(Paint{18, 11, PROMPT, "Enter the viewer to be used to view files..."});
    // Field 1, so the program directory below is field 2, the line from which Esc leaves this
    // window.
    e.push_back(Placeholder{});
    // The line takes 28 characters where SAV_PTH holds 30, which leaves room for the backslash
    // that setup adds afterwards.
    e.push_back(field(4, 19, 28, cfg.SAV_PTH.ref(), PATH_FIELD));
    e.push_back(field(8, 18, 30, cfg.ZPTH.ref(), PATH_FIELD));
    e.push_back(field(12, 18, 30, cfg.TMPATH.ref(), PATH_FIELD));
    e.push_back(field(16, 18, 30, cfg.QIXPTH.ref(), PATH_FIELD));
    // The viewer is a host command ("less -R"), where letter case changes the meaning.
    e.push_back(field(20, 18, 30, cfg.VIEWER.ref(), entry::LEFT_JUSTIFY));
    // Field 7, PROGRAM_SETUP_LAST: arriving here makes work_window check the required lines.
    e.push_back(Placeholder{});
    return s;
}

ScreenDef conversion_setup_screen(ConfigRecord& cfg) {
    // The frame is drawn in black cells.
    ScreenDef s = setup_window({.cols = 70,
                                .row = 1,
                                .col = 7,
                                .help = "SET2",
                                .frame_colour = colour::SHADOW,
                                .title = " Conversion Setup "});
    auto& e = s.elements;
    e.push_back(Paint{2, 3, PROMPT, "Enter the full path, filename, and needed parameters of the"});
    e.push_back(
        Paint{3, 3, PROMPT, "compression program. Enter the extension of the compressed files."});
    // Each converter takes two rows: program 1 is on rows 5 and 6, program 8 on rows 19 and 20.
    // The fields below use the same sums, so both loops must change together.
    for (int k = 1; k <= 8; ++k) {
        e.push_back(Paint{3 + 2 * k, 10, PROMPT, "Program #" + std::to_string(k)});
        e.push_back(Paint{4 + 2 * k, 10, PROMPT, "Ext #" + std::to_string(k)});
    }
    e.push_back(Placeholder{});
    // Converter k gets fields 2k and 2k + 1, so the eighth has 16 and 17. None is REQUIRED: unused
    // converters may stay blank.
    for (int k = 1; k <= 8; ++k) {
        ConfigRecord::Converter& c = cfg.conv[static_cast<std::size_t>(k - 1)];
        // The program line keeps the case as typed because it carries parameters, as in "LHA e";
        // only the extension is put in capitals.
        e.push_back(field(3 + 2 * k, 22, 40, c.NAME.ref(), entry::LEFT_JUSTIFY));
        e.push_back(field(4 + 2 * k, 22, 3, c.EXTN.ref(), entry::UPPER | entry::LEFT_JUSTIFY));
    }
    // Field 18, CONVERSION_SETUP_LAST, after 1 + 2 * 8 fields.
    e.push_back(Placeholder{});
    return s;
}

} // namespace settings
