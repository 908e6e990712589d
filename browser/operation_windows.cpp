/*
 * Builds the pop-up windows as screen definitions and returns them by value; opening them and
 * reading keys or choices is left to the caller. Small helpers make the menu items, entries and
 * text cells in the shared colours, and popup_window joins them to a frame and title. Entries and
 * text cells refer to the caller's text, which must therefore outlive the screen made from them.
 * The order of entries and menus in a window matters, since the field constants in the header
 * count them; painted labels and text cells are not counted.
 */
#include "browser/operation_windows.h"

#include "browser/window_look.h"
#include "frame/ui/look.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace browser {

namespace {

struct InputText {
    Prompt which;
    std::string_view title; // the cell holds 23 characters: a longer title loses its end
    std::string_view prompt;
};
// Each Prompt value needs a row here, since input_window uses the search result without testing
// for the end. The blank after a run of \xCD also ends the escape: a C directly behind it would be
// read as another hex digit.
constexpr std::array<InputText, 5> INPUT_TEXTS{{
    {Prompt::ChangeDir, "\xCD\xCD Change Directories \xCD\xCD", "Enter Full Pathname:"},
    {Prompt::Execute, "\xCD\xCD\xCD Execute Command \xCD\xCD\xCD\xCD", "Enter Command:"},
    {Prompt::Rename, "\xCD\xCD\xCD\xCD\xCD Rename File \xCD\xCD\xCD\xCD\xCD",
     "Enter new filename:"},
    {Prompt::MakeDir, " Directory Maintenance ", "Directory name to create:"},
    {Prompt::RemoveDir, " Directory Maintenance ", "Directory name to remove:"},
}};

// The two directory prompts are exactly 25 characters long, so a longer prompt would be cut.
constexpr int TITLE_CELL = 23, PROMPT_CELL = 25;

ui::MenuItem window_item(int row, int col, std::string_view text) {
    return ui::MenuItem{row, col, WINDOW_COLOUR, BAR_COLOUR, std::string(text)};
}

// An entry in the window's colour until it is edited.
ui::Entry window_entry(int row, int col, int width, qix::TextRef var, std::string_view help,
                       int attrs = 0) {
    return ui::Entry{row, col, ui::UNDER, BAR_COLOUR, width, var, attrs, std::string(help)};
}

// Takes the one key a window waits for; F1 on the way shows the window's topic.
ui::Element key_taker(int row, int col) {
    // A list of a single cell, placed over the window's text or just after it, so it needs no room
    // of its own.
    return ui::List{row, col, 1, 1, ""};
}

// Text padded or cut to a cell's width.
std::string cell(std::string_view text, int width) {
    // substr stops at the end of a shorter text, and resize then fills the rest with blanks.
    std::string out(text.substr(0, static_cast<std::size_t>(width)));
    out.resize(static_cast<std::size_t>(width), ' ');
    return out;
}

// The width comes from the text itself, so resizing a field in the cell structs also changes the
// columns it takes in the window.
ui::TextField text_cell(int row, int col, qix::TextRef var) {
    return ui::TextField{row, col, WINDOW_COLOUR, var.width, var};
}

} // namespace

ui::ScreenDef input_window(Prompt which, qix::TextRef entry_text) {
    const InputText& t = *std::find_if(INPUT_TEXTS.begin(), INPUT_TEXTS.end(),
                                       [which](const InputText& i) { return i.which == which; });
    // The Change Directories title has 24 characters and loses its last one; Rename File has 23
    // and fits. From column 21 the cell ends at 43, leaving 20 columns on either side of the 63.
    const std::string title = cell(t.title, TITLE_CELL);
    return popup_window({.rows = 4, .cols = 63, .title = title, .title_col = 21},
                        {ui::Paint{2, 3, LABEL_COLOUR, cell(t.prompt, PROMPT_CELL)},
                         window_entry(2, 31, 30, entry_text, "DOS_COM")});
}

ui::ScreenDef destination_window(qix::TextRef dest, DestinationCells& cells) {
    // This menu must stay behind the destination entry, as MODE_MENU_FIELD is 2. Its choice is
    // tied to cells.mode.
    ui::Menu modes{"FIL_SPE",
                   cells.mode.ref(),
                   {window_item(4, 19, "Overwrite"), window_item(4, 35, "Skip"),
                    window_item(4, 46, "Prompt")}};
    return popup_window(
        {.rows = 10, .cols = 55, .title = " File Maintenance ", .title_col = 19, .help = "FIL_SPE"},
        {ui::Paint{2, 3, LABEL_COLOUR, "Enter Destination:"},
         window_entry(2, 23, 30, dest, "FIL_SPE", ui::entry::REQUIRED), modes,
         text_cell(6, 3, cells.status.ref()), text_cell(6, 23, cells.file.ref()),
         text_cell(6, 37, cells.percent.ref()), text_cell(8, 7, cells.marked.ref())});
}

// The status takes columns 3 to 13 and the name 15 to 26, so a status longer than 11 would close
// the gap and then run into the name.
ui::ScreenDef verification_window(VerificationCells& cells) {
    return popup_window(
        {.rows = 6, .cols = 40, .title = " Verification ", .title_col = 14, .help = "VER"},
        {ui::TextField{2, 3, LABEL_COLOUR, 35, cells.prompt.ref()},
         text_cell(4, 3, cells.status.ref()), text_cell(4, 15, cells.name.ref()), key_taker(4, 3)});
}

// The message starts at column 3 and has 42 cells, up to column 44 of the 47.
ui::ScreenDef message_window(qix::TextRef message) {
    return popup_window(
        {.rows = 4, .cols = 47, .title = " Message Window ", .title_col = 16, .help = "MSGWIN"},
        {ui::TextField{2, 3, LABEL_COLOUR, 42, message}, key_taker(2, 3)});
}

// The text fills columns 3 to 37, so the key is taken in the cell right after it.
ui::ScreenDef drive_window() {
    return popup_window(
        {.rows = 4, .cols = 40, .title = " Change Disk Drive ", .title_col = 11, .help = "CH_DR"},
        {ui::Paint{2, 3, LABEL_COLOUR, "Enter letter of new drive to use..."}, key_taker(2, 38)});
}

ui::ScreenDef arrangement_window(qix::TextRef spec, qix::TextRef hidden_state) {
    // Both items are three cells wide, hence the blank in "No ", so the bar keeps its size. No
    // text is tied to the menu; the present setting shows in hidden_state, which has columns 30 to
    // 34 before it would meet "No ".
    ui::Menu yes_no{"PATWIN", {}, {window_item(4, 35, "No "), window_item(4, 39, "Yes")}};
    return popup_window({.rows = 6,
                         .cols = 44,
                         .title = " Directory Arrangement ",
                         .title_col = 11,
                         .help = "PATWIN"},
                        {ui::Paint{2, 3, LABEL_COLOUR, "Enter File Specification:"},
                         window_entry(2, 30, 12, spec, "PAT", ui::entry::UPPER),
                         ui::Paint{4, 3, LABEL_COLOUR, "Show Hidden/System Files:"},
                         text_cell(4, 30, hidden_state), yes_no});
}

ui::ScreenDef directory_maintenance_window() {
    // No text is tied to this menu either, so the window keeps no earlier choice.
    ui::Menu choice{"DIRMNU", {}, {window_item(2, 21, "Make"), window_item(2, 30, "Remove")}};
    return popup_window({.rows = 4, .cols = 38, .title = " Directory Maintenance ", .title_col = 8},
                        {ui::Paint{2, 3, LABEL_COLOUR, "Select Option:"}, choice});
}

} // namespace browser
