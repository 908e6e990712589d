// The windows of the browser's file and directory commands, as data. Each command keeps the
// cells its window shows and passes them in; positions are window-relative.
#pragma once

#include "common/fixed_text.h"
#include "frame/state/program.h"
#include "frame/ui/screen_def.h"

namespace browser {

// The one-line input window: a title in its top frame, a prompt and the entry text.
enum class Prompt { ChangeDir, Execute, Rename, MakeDir, RemoveDir };
ui::ScreenDef input_window(Prompt which, qix::TextRef entry_text);
// Opens the input window over ENTRY_TEXT and lets the user type; false on Esc.
bool ask_input(frame::Program& p, Prompt which);

// Copy and move: the destination, the mode menu, and the cells that follow the pass.
struct DestinationCells {
    qix::FixedText<12> status; // "Copying...  " or "Moving... "
    qix::FixedText<12> file;   // the file being worked
    qix::FixedText<4> percent; // how far its copy has come: " 42%"
    qix::FixedText<42> marked; // "Files marked    " and the files left, centred
    qix::FixedText<9> mode;    // the mode chosen last: the menu's bar starts on it
};
constexpr int DESTINATION_ENTRY_FIELD = 1;
constexpr int MODE_MENU_FIELD = 2;
ui::ScreenDef destination_window(qix::TextRef dest, DestinationCells& cells);

// Erase and print: what Y will do, then the pass.
struct VerificationCells {
    qix::FixedText<35> prompt;
    qix::FixedText<11> status; // "Erasing... " or "Printing..."
    qix::FixedText<12> name;
};
ui::ScreenDef verification_window(VerificationCells& cells);
// Opens the verification window and waits for a key: the key, with the window still open
// for the pass that follows.
int ask_verification(frame::Program& p, ui::Screen& window);

ui::ScreenDef message_window(qix::TextRef message);
ui::ScreenDef drive_window();

// The file pattern and hidden files: the pattern's entry is field 1, the menu field 2.
constexpr int PATTERN_FIELD = 1;
constexpr int HIDDEN_MENU_FIELD = 2;
ui::ScreenDef arrangement_window(qix::TextRef spec, qix::TextRef hidden_state);

ui::ScreenDef directory_maintenance_window();

} // namespace browser
