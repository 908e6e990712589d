// X: a command line of the user's run by the command interpreter; its output stays on the
// screen until a key.
#include "browser/file_commands.h"
#include "browser/list_model.h"
#include "browser/operation_windows.h"
#include "browser/working_screen.h"

#include "zip/run_facility.h"

namespace browser {

void EXECUTE_COMMAND(frame::Program& p, Browser& b) {
    if (!ask_input(p, Prompt::Execute)) return;
    {
        const WorkingScreen working(p);
        zip::FULL_RUN(p, p.browser.ENTRY_TEXT.clip());
        press_any_key(p);
        zip::LIGHT_RUN(p, "CLS");
    }
    READ_DIR(p, b);
}

} // namespace browser
