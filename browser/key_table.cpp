// The key table of the key loop, and the few commands that are a line or two.
#include "browser/key_table.h"

#include "browser/archive_actions.h"
#include "browser/command_bar.h"
#include "browser/file_commands.h"
#include "browser/hand_back.h"
#include "browser/list_action.h"
#include "browser/list_model.h"
#include "browser/list_screen.h"
#include "browser/movement.h"
#include "frame/ui/key_table.h"
#include "pc/key_codes.h"

namespace browser {

namespace {

// Setting leaving ends the loop in DIRECT. PICKED_FILES was cleared when the call began and is not
// filled here, so the caller sees that nothing was chosen.
void LEAVE(frame::Program&, Browser& b) {
    empty_list(b);
    b.leaving = true;
}

// On a directory entry with nothing tagged Enter goes into it; otherwise it hands back.
void ENTER(frame::Program& p, Browser& b) {
    b.tagged_count = b.TAGGED_FIELD;
    // The key loop runs only while the list has entries, so there is one to highlight. With two
    // files tagged and the bar on a directory, the two files are handed back.
    if (b.highlighted().is_dir() && b.tagged_count == 0)
        ENTER_DIR(p, b);
    else
        HAND_BACK(p, b);
}

void CHOOSE_SORT(frame::Program& p, Browser& b) {
    // Zero makes SORT_DIR ask for the order; any other value would be applied again without a
    // question.
    p.BROWSE_SORT() = 0;
    SORT_DIR(p, b);
}

// The other layout, keeping the list position and the tags.
void SWITCH_LAYOUT(frame::Program& p, Browser& b) {
    // The setting changes first because open_layout reads it to choose the window. The new window
    // starts without rows, so the list and totals are drawn again.
    p.BROWSE_WIDE() = p.BROWSE_WIDE() == 1 ? 0 : 1;
    open_layout(p, b);
    DRAW_LIST(p, b);
    SHOW_TOTALS(p, b);
}

void TAG_ALL(frame::Program& p, Browser& b) {
    MARK_ALL(p, b, true);
}
void UNTAG_ALL(frame::Program& p, Browser& b) {
    MARK_ALL(p, b, false);
}

// Searched from the top, so a key listed twice would run its first command. Letters must be in
// upper case, as command_for folds the typed key before it compares.
constexpr KeyCommand TABLE[] = {
    {pc::key::ESC, LEAVE},
    {'/', COMMAND_BAR},
    {pc::key::LEFT, COMMAND_BAR},
    {pc::key::RIGHT, COMMAND_BAR},
    {pc::key::UP, MOVE_UP},
    {pc::key::DOWN, MOVE_DOWN},
    {pc::key::PGUP, PAGE_UP},
    {pc::key::PGDN, PAGE_DOWN},
    {pc::key::HOME, MOVE_HOME},
    {pc::key::END, MOVE_END},
    {pc::key::ENTER, ENTER},
    {' ', TAG_ONE},
    {'G', CHANGE_DIR},
    {'J', JUMP},
    {'L', LIST_ZIP},
    {'X', EXECUTE_COMMAND},
    {'S', CHOOSE_SORT},
    {'F', FILE_SPEC},
    {'[', MAKE_DIR},
    {']', REMOVE_DIR},
    {'D', DIR_MAINTENANCE},
    {'E', ERASE_FILES},
    {'P', PRINT_FILES},
    {'C', COPY_FILES},
    {'R', RENAME_FILES},
    {'M', MOVE_FILES},
    {pc::key::F4, CHANGE_DRIVE},
    {'I', CHANGE_DRIVE},
    {'V', VIEW_FILE},
    {'B', VIEWER_ALONE},
    {'Q', MAKE_SFX},
    {'Z', CONVERT_ONE},
    {pc::key::F5, CONVERT_ALL},
    {'%', CONVERT_ALL},
    {'W', SWITCH_LAYOUT},
    {'T', TAG_ALL},
    {'U', UNTAG_ALL},
};

} // namespace

std::span<const KeyCommand> key_table() {
    return TABLE;
}

Command command_for(int key) {
    const KeyCommand* k = ui::find_key(key_table(), key);
    return k ? k->run : nullptr;
}

} // namespace browser
