// X: a command line of the user's run by the command interpreter; its output stays on the
// screen until a key.
#include "browser/file_commands.h"
#include "browser/list_model.h"
#include "browser/operation_windows.h"

#include "zip/run/work_window.h"

namespace browser {

void EXECUTE_COMMAND(frame::Program& p, Browser& b) {
    if (!ask_input(p, Prompt::Execute)) return;
    zip::WORK_RUN(p, p.browser.ENTRY_TEXT.clip());
    READ_DIR(p, b);
}

} // namespace browser
