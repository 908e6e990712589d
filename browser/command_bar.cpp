/*
 * Offers the browser's commands as a menu bar with drop-downs, but carries none of them out: a
 * choice ends as a key string placed in the keyboard for the key loop to take. Constant tables
 * give the texts, places and keys, and the screens are built from them on each call. A choice is a
 * position counted from 1, so the order of a table's items ties what is shown to the key that is
 * sent. While the bar is up the highlighted row carries a special mark, and that row is redrawn
 * before the key is placed.
 */
#include "browser/command_bar.h"

#include "browser/list_screen.h"
#include "browser/window_look.h"
#include "frame/ui/look.h"
#include "pc/key_codes.h"

#include <optional>
#include <string>

namespace browser {

namespace {

struct DropItem {
    const char* text;
    const char* help;
    const char* key;
};

// The size covers the whole window, not just the box: one row for the bar above, two for the
// borders and one for the shadow, so five items need 9 rows and two need 6. A new item therefore
// needs a larger `rows` too. `col` is one less than the column of the bar item it belongs to.
struct DropDown {
    int rows, cols, col;
    std::vector<DropItem> items;
};

const DropDown DIRECTORY_MENU{9,
                              23,
                              1,
                              {{"Change Directory", "DCHDIR", "G"},
                               {"Make Directory", "DMAKD", "["},
                               {"Remove Directory", "DREMD", "]"},
                               {"Sort Directory", "DSRTD", "S"},
                               {"File Srch Spec", "DFSSPEC", "F"}}};
const DropDown TAG_MENU{6, 14, 5, {{"Tag All", "TAGALL", "T"}, {"Untag All", "UNTGALL", "U"}}};
const DropDown CONVERT_MENU{
    6, 29, 37, {{"Convert highlighted file", "CVTONE", "Z"}, {"Convert all files", "CVTALL", "%"}}};

struct BarItem {
    int col;
    const char* text;
    char letter; // 0: the text's first letter
    const char* description;
    const char* help;
    const char* key;          // the key it places, or null for a drop-down
    const DropDown* dropdown; // or null
};

// An item has either a key or a drop-down. A letter is given where the first one will not do:
// "eXecute" takes X because "Erase" already has E.
const BarItem BAR[] = {
    {2, "Dir", 0, "Directory maintenance", "TDIR", nullptr, &DIRECTORY_MENU},
    {6, "Tag", 0, "Tag or Untag all files in Subdirectory", "TTAG", nullptr, &TAG_MENU},
    {10, "Copy", 0, "Copy highlighted or tagged files", "TCOPY", "C", nullptr},
    {15, "Erase", 0, "Erase highlighted or tagged files", "TERASE", "E", nullptr},
    {21, "Rename", 0, "Rename highlighted file", "TREN", "R", nullptr},
    {28, "Move", 0, "Move highlighted or tagged files", "TMOVE", "M", nullptr},
    {33, "View", 0, "View highlighted file", "TVIEW", "V", nullptr},
    {38, "to-Zip", 'Z', "Convert compressed files to a Zip files", "BRWS", nullptr, &CONVERT_MENU},
    {45, "List", 0, "List zip file contents", "TLIST", "L", nullptr},
    {50, "(Q)sfx", 'Q', "Create a Self Extracting File", "SFX", "Q", nullptr},
    {57, "drIve", 'I', "Change active disk drive", "TDR", "I", nullptr},
    {63, "eXecute", 'X', "Execute a dos command", "TEXE", "X", nullptr},
    {71, "Win", 0, "Change window size", "TWIN", "W", nullptr},
    {75, "Print", 0, "Print highlighted or tagged files", "TPRT", "P", nullptr},
};

ui::ScreenDef bar_screen() {
    ui::Menu menu{"", {}, {}, true, 2, 3, WINDOW_COLOUR};
    for (const BarItem& it : BAR)
        menu.items.push_back(ui::MenuItem{1, it.col, WINDOW_COLOUR, BAR_COLOUR, it.text, it.help,
                                          it.letter, it.description});
    ui::ScreenDef d;
    d.colour = WINDOW_COLOUR;
    d.rows = 2;
    d.cols = 80;
    d.row = 1;
    d.col = 1;
    d.elements = {ui::Fill{1, 1, 2, 80, WINDOW_COLOUR}, std::move(menu)};
    return d;
}

// The box hangs below its bar item: the bar's row stays visible, the shadow takes the last
// row and column.
ui::ScreenDef dropdown_screen(const DropDown& m) {
    // With 9 rows and 23 columns the box is 7 by 22, from row 2 to row 8; row 9 and column 23 are
    // left for the shadow.
    const int rows = m.rows - 2, cols = m.cols - 1;
    ui::ScreenDef d;
    d.colour = WINDOW_COLOUR;
    d.rows = m.rows;
    d.cols = m.cols;
    d.row = 1;
    d.col = m.col;
    d.elements.push_back(ui::Fill{2, 1, rows, cols, WINDOW_COLOUR});
    ui::append(d.elements, ui::frame_box(2, 1, rows, cols, WINDOW_COLOUR));
    ui::append(d.elements, ui::shadow(2, 1, rows, cols, ui::cp::FULL_BLOCK));
    ui::Menu menu{"", {}, {}, true};
    // Row 2 is the box's top border.
    int row = 3;
    for (const DropItem& it : m.items)
        menu.items.push_back(ui::MenuItem{row++, 3, WINDOW_COLOUR, BAR_COLOUR, it.text, it.help});
    d.elements.push_back(std::move(menu));
    return d;
}

// The key of the item chosen in the drop-down, or null after Esc.
const char* run_dropdown(frame::Program& p, const DropDown& m) {
    ui::Screen s(dropdown_screen(m));
    p.ui.OPEN_SCREEN(s);
    p.ui.ALERT_KEYS();
    p.ui.ALERT_KEYS(pc::key::ESC);
    p.ui.ACCEPT_INPUT();
    const int choice = p.ui.LAST_CHOICE();
    p.ui.CLOSE_SCREEN(s);
    // In the Tag menu choice 2 is items[1], which gives "U".
    return choice == 0 ? nullptr : m.items[static_cast<std::size_t>(choice - 1)].key;
}

// The key the bar hands to the key loop, or null when it was left without a command.
const char* run_bar(frame::Program& p) {
    ui::Screen s(bar_screen());
    p.ui.OPEN_SCREEN(s);
    p.ui.PLACE_CURSOR();
    const char* key = nullptr;
    // Esc in a drop-down gives null and comes back to the bar for another choice. The alert keys
    // are set again on each round because the drop-down has set its own.
    for (;;) {
        p.ui.ALERT_KEYS();
        p.ui.ALERT_KEYS(pc::key::ESC);
        p.ui.ALERT_KEYS(pc::key::UP);
        p.ui.ALERT_KEYS(pc::key::DOWN);
        p.ui.ACCEPT_INPUT();
        const int choice = p.ui.LAST_CHOICE();
        if (choice == 0) break;
        const BarItem& it = BAR[choice - 1];
        // The drop-down hangs over the description line: none of it stays beside the box.
        if (it.dropdown) p.ui.BLANK_AREA(2, 1, 1, 80);
        // Choice 8 is "to-Zip", which opens its drop-down; the second item there gives "%".
        key = it.dropdown ? run_dropdown(p, *it.dropdown) : it.key;
        if (key) break;
    }
    p.ui.CLOSE_SCREEN(s);
    return key;
}

} // namespace

// The list must not be empty, as the highlighted entry is looked up without a check.
void COMMAND_BAR(frame::Program& p, Browser& b) {
    mark_tag_cell(p, b, b.highlighted().tagged() ? ui::cp::INVERSE_BULLET : ui::cp::FULL_BLOCK);
    const char* key = run_bar(p);
    draw_row(p, b, b.LIST_ROW);
    if (key) p.ui.PUT_KB(key);
}

} // namespace browser
